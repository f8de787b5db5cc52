/*
 * Scrolls by moving the content's node. The offset is not stored but read from the node's
 * position, so moves made by other code are taken into account. Drags, the wheel and code set it
 * through `SetOffset`; `OnLateFrame` measures the velocity during a drag, and afterwards coasts
 * or, after a change of size, pulls the content back in. `OffsetRange` says where it may rest, and
 * the thumb is drawn from the same range.
 */
#include "engine/ui/scroll_view.hpp"

#include "engine/ui/paint/paint_list.hpp"

namespace {

// Velocities and rates are for each frame.
constexpr float friction = 0.955f;
constexpr float frictionPastEnd = 0.6f;
constexpr float springRate = 0.2f;
constexpr float velocitySmoothing = 0.4f;
constexpr float restingSpeed = 0.1f;
constexpr float pullPastEnd = 0.35f;
constexpr float wheelStep = 70;
constexpr float thumbWidth = 6;
constexpr float shortestThumb = 32;

}  // namespace

// The offset runs from the view's top left corner to the content's.
Vec2 ScrollView::Offset() const {
  const Vec2 corner = content->bounds().At({0, 1}) * Vec2(content->node().localScale());
  return Vec2(content->node().localPosition()) + corner - rect().bounds().At({0, 1});
}

void ScrollView::SetOffset(Vec2 offset) {
  // `Freedom` is 0 or 1 on each axis, so a locked axis does not move.
  const Vec2 shift = (offset - Offset()) * Freedom();
  if (shift != Vec2(0)) content->node().SetLocalPosition(content->node().localPosition() + Vec3(shift, 0));
}

Area ScrollView::OffsetRange() const {
  const Vec2 excess = content->size() * Vec2(content->node().localScale()) - rect().size();
  // Content of 300 by 900 in a view of 300 by 400 has y run from 0, its top, to 500, its bottom.
  // Wide content moves left, so its x runs below 0.
  if (excess.x >= 0 || !horizontal) return {{-std::max(0.f, excess.x), 0}, {0, std::max(0.f, excess.y)}};
  // Narrow content rests where its pivot puts it: in the middle, say.
  const float rest = -excess.x * content->pivot().x;
  return {{rest, 0}, {rest, std::max(0.f, excess.y)}};
}

Vec2 ScrollView::Clamped(Vec2 offset) const {
  const Area range = OffsetRange();
  // A locked axis keeps its offset even outside the range, and so shows no overshoot in `Coast`.
  return glm::mix(offset, glm::clamp(offset, range.min, range.max), Freedom());
}

Vec2 ScrollView::normalizedPosition() const {
  if (!content) return {0, 1};
  const Area range = OffsetRange();
  // With a range up to 500, an offset of 125 gives 0.75. An empty range divides by zero, and the
  // next line replaces that result.
  const Vec2 fraction = (range.max - Offset()) / range.size();
  return {range.size().x > 0 ? fraction.x : 0, range.size().y > 0 ? fraction.y : 1};
}

void ScrollView::SetNormalizedPosition(Dimension dimension, float fraction) {
  if (!content) return;
  const Area range = OffsetRange();
  Vec2 offset = Offset();
  offset[dimension] = Lerp(range.max[dimension], range.min[dimension], fraction);
  SetOffset(offset);
  StopMoving();
}

void ScrollView::Reveal(const Node& target) {
  const Ref<Rect> targetRect = target.Get<Rect>();
  if (!content || !targetRect) return;
  const Area view = rect().bounds();
  const Area wanted = targetRect->WorldBounds().Transformed(FlatInverse(node().matrix()));
  // Both terms are 0 for a target in full view. One that reaches 50 below the view is raised by
  // 50.
  SetOffset(Clamped(Offset() + glm::max(view.min - wanted.min, 0.f) + glm::min(view.max - wanted.max, 0.f)));
  StopMoving();
}

void ScrollView::OnDragBegin(const PointerEvent&) {
  if (!content) return;
  // `coasting` is set already, so that clearing `dragging` is enough to let the content fly on or
  // spring back.
  dragging = coasting = true;
  grabOffset = lastOffset = Offset();
  StopMoving();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!dragging || !content) return;
  // Counted from the grab, not summed from frame to frame, so the resistance past an end does not
  // build up.
  const Vec2 wanted = grabOffset + ToLocal(event.position) - ToLocal(event.pressPosition);
  // 100 units past an end show as 35.
  SetOffset(glm::mix(Clamped(wanted), wanted, pullPastEnd));
}

void ScrollView::OnDragEnd(const PointerEvent&) { dragging = false; }

void ScrollView::OnWheel(float notches) {
  if (!content || dragging) return;
  SetOffset(Clamped(Offset() + (vertical ? Vec2(0, -notches) : Vec2(notches, 0)) * wheelStep));
  StopMoving();
}

void ScrollView::OnHide() {
  dragging = false;
  StopMoving();
}

void ScrollView::OnLateFrame() {
  if (!content) return;
  const Vec2 contentSize = content->size();
  const bool resized = std::exchange(lastContentSize, contentSize) != contentSize;
  if (dragging) {
    // Holding still before letting go kills the fling: 10 falls to 6, then to 3.6.
    velocity = glm::mix(velocity, Offset() - lastOffset, velocitySmoothing);
    lastOffset = Offset();
  } else if (coasting) {
    Coast();
  } else if (resized) {
    SetOffset(Clamped(Offset()));
  }
}

void ScrollView::Coast() {
  const Vec2 offset = Offset() + velocity;
  const Vec2 overshoot = offset - Clamped(offset);
  for (Dimension d : {Horizontal, Vertical}) velocity[d] *= overshoot[d] == 0 ? friction : frictionPastEnd;
  coasting = glm::length(velocity) > restingSpeed || glm::length(overshoot) > restingSpeed;
  // Past an end, a fifth of the overshoot goes each frame, 50 becoming 40. The last frame removes
  // the rest, so the content stops exactly within its range.
  SetOffset(offset - overshoot * (coasting ? springRate : 1));
}

void ScrollView::PaintOver(PaintList& list) {
  if (!thumb || !content || !vertical) return;
  const Area view = rect().lastBounds();
  const float excess = OffsetRange().size().y;
  if (excess < 1) return;
  const float room = view.size().y;
  // A view of 400 with 1200 units hidden gets a thumb of 400 * 400 / 1600 = 100.
  const float length = std::max(shortestThumb, room * room / (room + excess));
  const float bottom = Lerp(view.min.y, view.max.y - length, normalizedPosition().y);
  list.AddSprite(thumb, {{view.max.x - thumbWidth, bottom}, {view.max.x, bottom + length}}, Colors::white, {});
}
