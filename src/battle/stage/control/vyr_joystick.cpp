/*
 * Turns a drag into two named input axes. A press shows the stick and, when snapping, centres it
 * under the finger; a drag measures the finger's offset from that centre, limits it and publishes
 * the rest as a fraction; a release restores both pictures and zeroes the axes. OnCreate has to
 * run before the first release, since it records the places that Rest goes back to.
 */
#include "battle/stage/control/vyr_joystick.hpp"

#include "battle/stage/control/control_scale.hpp"
#include "engine/input/input.hpp"
#include "engine/services/preferences.hpp"
#include "engine/ui/rect.hpp"

void VyrJoystick::OnCreate() {
  instance = this;
  // The layout is settled first, so that the places stored below are the final ones.
  Rect::SettleAll();
  _initialStickPosition = Stick->localPosition();
  _initialBasePosition = JoystickBase->localPosition();
  Rest();
}

void VyrJoystick::OnHide() {
  Input::RemoveAxis(HorizontalAxisName);
  Input::RemoveAxis(VerticalAxisName);
}

void VyrJoystick::Show(bool isShow) {
  node().SetShown(isShow);
  SetSize(Preferences::GetFloat("JoypadSize", 1));
}

void VyrJoystick::SetSize(float joystickSize) { ScaleControl(node(), joystickSize); }

void VyrJoystick::OnPress(const PointerEvent& event) {
  JoystickBase->Show();
  Stick->Show();
  // Without snapping the centre stays put, so the press itself already tilts the stick.
  if (!SnapsToFinger) return OnDrag(event);

  JoystickBase->SetPosition(Vec3(event.position, 0));
  Stick->SetPosition(Vec3(event.position, 0));
  _intermediateStickPosition = Stick->localPosition();
}

void VyrJoystick::OnDrag(const PointerEvent& event) {
  Vec3 offset = Stick->parent()->ToLocal(Vec3(event.position, 0)) - _intermediateStickPosition;
  if (JoystickMoveAxis == ControlMovementDirection::Vertical) offset.x = 0;
  if (JoystickMoveAxis == ControlMovementDirection::Horizontal) offset.y = 0;

  const Vec3 reached = MoveTowards(Vec3(0), offset, MovementRange);
  // With a range of 50, an offset of (80, 0) tilts the stick by 50 and carries base and centre
  // along by 30.
  if (MoveBase && SnapsToFinger) {
    JoystickBase->SetLocalPosition(JoystickBase->localPosition() + offset - reached);
    _intermediateStickPosition += offset - reached;
  }
  Stick->SetLocalPosition(_intermediateStickPosition + reached);
  SetAxes(reached / MovementRange);
}

void VyrJoystick::OnRelease(const PointerEvent&) {
  Rest();
  SetAxes(Vec3(0));
}

void VyrJoystick::Rest() {
  _intermediateStickPosition = _initialStickPosition;
  Stick->SetLocalPosition(_initialStickPosition);
  JoystickBase->SetLocalPosition(_initialBasePosition);
  Stick->SetShown(!HideOnRelease);
  JoystickBase->SetShown(!HideOnRelease);
}

void VyrJoystick::SetAxes(Vec3 tilt) const {
  Input::SetAxis(HorizontalAxisName, tilt.x);
  Input::SetAxis(VerticalAxisName, tilt.y);
}
