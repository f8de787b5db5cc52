// A simpler stick that can follow the finger, and feeds two named input axes.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/pointer.hpp"

// An on-screen stick whose output is read through the input axes named here, not from the object
// itself. The axes are set to zero when it is shown and removed when it is hidden.
class VyrJoystick : public Component, public PressListener, public DragListener {
 public:
  VYR_NESTED_ENUM(ControlMovementDirection, int, Horizontal = 1, Vertical, Both)
  VYR_COMPONENT(VyrJoystick, Component, MovementRange, HorizontalAxisName, VerticalAxisName, HideOnRelease, MoveBase,
                SnapsToFinger, JoystickMoveAxis, JoystickBase, Stick, TouchZone);
  static inline Ref<VyrJoystick> instance;

  void Show(bool isShow);
  void SetSize(float joystickSize);

  void OnPress(const PointerEvent& event) override;
  void OnRelease(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;

  // The farthest tilt, in the units of the stick's parent. It also divides the tilt, so it must
  // not be zero.
  float MovementRange = 50;
  std::string HorizontalAxisName = "Horizontal";
  std::string VerticalAxisName = "Vertical";
  bool HideOnRelease = false;
  // Takes effect only together with SnapsToFinger.
  bool MoveBase = true;
  bool SnapsToFinger = true;
  ControlMovementDirection JoystickMoveAxis = ControlMovementDirection::Both;
  Ref<Node> JoystickBase;
  Ref<Node> Stick;
  Ref<Node> TouchZone;

 private:
  void OnCreate() override;
  // Readers find both axes at zero before the first touch.
  void OnShow() override { SetAxes(Vec3(0)); }
  void OnHide() override;
  void Rest();
  void SetAxes(Vec3 tilt) const;

  Vec3 _initialStickPosition{0};
  Vec3 _intermediateStickPosition{0};  // where the stick stands untilted
  Vec3 _initialBasePosition{0};
};
