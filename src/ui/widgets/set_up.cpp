#include "ui/widgets/set_up.hpp"

#include <cmath>

#include "engine/ui/pointer.hpp"

void AutoEventSystemSetting::SetDragThreshold() const {
  constexpr float dotsPerInch = 96;  // of the canvas on a desktop screen
  constexpr float centimetresPerInch = 2.54f;
  Pointer::SetDragThreshold(std::trunc(dragThresholdCM * dotsPerInch / centimetresPerInch));
}
