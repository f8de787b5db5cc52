#include "engine/ui/button.hpp"

#include <glm/gtx/transform.hpp>

#include "engine/ui/paint/paint_list.hpp"

namespace {

constexpr Color dimmed{0.8f, 0.8f, 0.8f};
// The longer side shrinks by this much, so that a wide row moves no more than a small button.
constexpr float sinkLength = 7;
constexpr float deepestSink = 0.1f;

}  // namespace

void Pressable::Restyle(PaintList& list) {
  if (!interactable) list.style.grey = 1;
  if (!interactable || (held && sinks)) list.style.tint = list.style.tint * dimmed;
  if (!interactable || !held || !sinks) return;

  const Area area = rect().WorldBounds();
  const float scale = 1 - std::min(deepestSink, sinkLength / std::max({area.size().x, area.size().y, 1.f}));
  const Vec3 center{area.center(), 0};
  list.style.warp *= glm::translate(center) * glm::scale(Vec3(scale)) * glm::translate(-center);
}

void Button::OnClick(const PointerEvent&) {
  if (!interactable) return;
  anyClicked.Raise(*this);
  if (onClick) onClick(Ref<Node>(node()));
  clicked.Raise();
}
