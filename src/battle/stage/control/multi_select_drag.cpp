/*
 * Stretches one rectangle between two screen points.
 */
#include "battle/stage/control/multi_select_drag.hpp"

#include "engine/ui/rect.hpp"

// The corners may come in either order: (300, 100) and (100, 200) give a size of 200 by 100 around
// (200, 150).
void MultiSelectDrag::DrawRectangle(Vec3 point1, Vec3 point2) {
  rectangle->Show();
  rectangle->Get<Rect>()->SetSize(glm::abs(Vec2(point2 - point1)));
  rectangle->SetPosition((point1 + point2) / 2.f);
}
