/*
 * Keeps a value within its range and the bar and handle in step with it. Presses, drags and code
 * all go through `SetValue`.
 */
#include "engine/ui/slider.hpp"

void Slider::OnAttach() {
  Widget::OnAttach();
  ShowValue();
}

void Slider::SetValue(float value) {
  // NaN would pass through `clamp`, and a `max` below `min` would break its precondition. Rounding
  // comes first, so 2.6 in a range up to 2.5 gives 2.5.
  value = std::isnan(value) ? min : std::clamp(wholeNumbers ? std::round(value) : value, min, std::max(min, max));
  const bool differs = std::exchange(current, value) != value;
  // Shown before it is reported, so that handlers find the slider up to date.
  ShowValue();
  if (!differs) return;
  if (onChange) onChange(static_cast<double>(value));
  changed.Raise(value);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!handle) return;
  const Area track = rect().bounds();
  SetValue(Lerp(min, max, (ToLocal(event.position).x - track.min.x) / track.size().x));
}

void Slider::ShowValue() {
  const float fraction = max > min ? (current - min) / (max - min) : 0;
  if (fill) fill->fillAmount = fraction;
  if (!handle) return;
  const Area track = rect().lastBounds();
  Vec3 position = handle->localPosition();
  position.x = Lerp(track.min.x, track.max.x, fraction);
  handle->SetLocalPosition(position);
}
