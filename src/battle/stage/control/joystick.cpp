/*
 * Turns a held pointer, or the direction keys when none is held, into a tilt and publishes it each
 * frame as two named input axes. Readers call Axes with the stick's name and need no reference to
 * the stick itself. The wrapper applies the stored size and position when it shows the stick, and
 * again whenever an option changes.
 */
#include "battle/stage/control/joystick.hpp"

#include "engine/input/input.hpp"
#include "engine/ui/rect.hpp"
#include "ui/settings/battle_options.hpp"

namespace {

// On a stick 200 units wide the knob travels at most 72 units from the centre.
constexpr float knobTravel = 0.36f;  // of the stick's width

std::string HorizontalAxis(const std::string& stick) { return stick + "/Horizontal"; }
std::string VerticalAxis(const std::string& stick) { return stick + "/Vertical"; }

}  // namespace

Vec2 Joystick::Axes(const std::string& joystickName) {
  return {Input::AxisValue(HorizontalAxis(joystickName)), Input::AxisValue(VerticalAxis(joystickName))};
}

// The anchored position is that of the centre, hence the half width. On a 1920 by 1080 canvas with
// size 2.5 and spacing 6 and 10, the width is 270 and the centre lies at 1650 * 0.06 + 135 = 234
// and 810 * 0.1 + 135 = 216.
void Joystick::UpdatePositioning() {
  Rect& rect = *Get<Rect>();
  const float width = canvasSize.y * joystickSize / 10;
  // The node is scaled and its rect keeps its size, so Reach and the local pointer position stay
  // in the same units.
  node().SetLocalScale(width / rect.size().x);
  rect.SetAnchoredPosition((canvasSize - width) * customSpacing / 100.f + width / 2);
}

float Joystick::Reach() const { return Get<Rect>()->size().x * knobTravel; }

void Joystick::OnPress(const PointerEvent& event) {
  const Vec2 tilt = Vec2(node().ToLocal(Vec3(event.position, 0))) / Reach();
  // Only a tilt longer than 1 is shortened. With a reach of 72, a pointer 36 units to the right
  // gives 0.5, and one at 144 gives 1.
  heldTilt = tilt / std::max(1.f, glm::length(tilt));
}

void Joystick::OnFrame() { Tilt(heldTilt.value_or(Input::KeyDirection())); }

// Without this a hidden stick would leave its last tilt on the axes, and a press held at that
// moment would steer again at the next showing.
void Joystick::OnHide() {
  heldTilt.reset();
  Input::RemoveAxis(HorizontalAxis(joystickName));
  Input::RemoveAxis(VerticalAxis(joystickName));
}

void Joystick::Tilt(Vec2 tilt) {
  knob->SetLocalPosition(Vec3(tilt * Reach(), 0));
  Input::SetAxis(HorizontalAxis(joystickName), tilt.x);
  Input::SetAxis(VerticalAxis(joystickName), tilt.y);
}

void UJoystick::OnAttach() {
  // A copy does not follow option changes while it is open; it reads the stored values in Show.
  if (instance) return;  // the tutorial shows a copy
  instance = this;
  Listen(BattleOptions::joypadSize.changed, &UJoystick::SetSize);
  Listen(BattleOptions::joypadX.changed, &UJoystick::SetPositionX);
  Listen(BattleOptions::joypadY.changed, &UJoystick::SetPositionY);
}

void UJoystick::Show(bool isShow) {
  node().SetShown(isShow);
  if (!isShow) return;
  SetSize(BattleOptions::joypadSize.Stored());
  SetPositionX(BattleOptions::joypadX.Stored());
  SetPositionY(BattleOptions::joypadY.Stored());
}

void UJoystick::SetSize(float size) {
  joystick->joystickSize = size;
  joystick->UpdatePositioning();
}

void UJoystick::SetPositionX(float pos) {
  joystick->customSpacing.x = pos;
  joystick->UpdatePositioning();
}

void UJoystick::SetPositionY(float pos) {
  joystick->customSpacing.y = pos;
  joystick->UpdatePositioning();
}
