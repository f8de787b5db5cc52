// The on-screen stick that steers the selected hero, and the wrapper that applies the player's preferences to it.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/pointer.hpp"

// The keyboard's direction keys drive it too.
class Joystick : public Component, public PressListener, public DragListener {
 public:
  VYR_COMPONENT(Joystick, Component, joystickName);

  // Both from -1 to 1; zero while no stick of that name is shown.
  static Vec2 Axes(const std::string& joystickName = "Movement");
  void UpdatePositioning();

  void OnPress(const PointerEvent& event) override;
  void OnRelease(const PointerEvent&) override { heldTilt.reset(); }
  void OnDrag(const PointerEvent& event) override { OnPress(event); }

  std::string joystickName = "Movement";
  float joystickSize = 2.5f;  // in tenths of the screen's height
  Vec2 customSpacing{6, 10};  // from the bottom left corner, in percent of the room that there is

 private:
  void OnFrame() override;
  void OnHide() override;
  float Reach() const;
  void Tilt(Vec2 tilt);

  Child<> knob{this, "Knob"};
  std::optional<Vec2> heldTilt;
};

class UJoystick : public Component {
 public:
  VYR_COMPONENT(UJoystick, Component);
  static inline Ref<UJoystick> instance;

  void Show(bool isShow);
  void SetSize(float size);
  void SetPositionX(float pos);
  void SetPositionY(float pos);

 private:
  void OnAttach() override;

  Child<Joystick> joystick{this, ""};
};
