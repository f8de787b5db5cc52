/*
 * Keeps the shown canvases in an active set, from which Sorted picks those of one space; showing a
 * canvas also enables the pointer.
 */
#include "engine/ui/canvas.hpp"

#include "engine/scene/active_set.hpp"
#include "engine/ui/pointer.hpp"

std::vector<Canvas*> Canvas::Sorted(Space space) {
  std::vector<Canvas*> sorted;
  std::ranges::copy_if(ActiveSet<Canvas>::All(), std::back_inserter(sorted),
                       [space](const Canvas* canvas) { return canvas->space == space; });
  // The id settles equal orders, so the sequence does not depend on the set's own order.
  std::ranges::sort(sorted, {}, [](const Canvas* canvas) { return std::pair(canvas->order, canvas->id()); });
  return sorted;
}

void Canvas::OnShow() {
  ActiveSet<Canvas>::Join(*this);
  Pointer::Enable();
}

void Canvas::OnHide() { ActiveSet<Canvas>::Leave(*this); }
