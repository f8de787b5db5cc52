// Buttons.
#pragma once

#include "engine/ui/pointer.hpp"
#include "engine/ui/widget.hpp"

// Sinks and darkens while it is held. Disabling the component only makes it deaf; it keeps its look.
class Pressable : public Widget, public PressListener, public ClickListener {
 public:
  VYR_COMPONENT(Pressable, Widget, interactable, sinks);

  bool TakesPointer() const override { return true; }
  void Restyle(PaintList& list) override;
  void OnPress(const PointerEvent&) override { held = true; }
  void OnRelease(const PointerEvent&) override { held = false; }

  bool interactable = true;  // when not, it is greyed and swallows clicks
  bool sinks = true;

 private:
  void OnHide() override { held = false; }

  bool held = false;
};

class Button : public Pressable {
 public:
  VYR_COMPONENT(Button, Pressable, onClick);

  void OnClick(const PointerEvent&) override;

  Handler onClick;  // given the button's node, unless it has an argument
  Signal<> clicked;
  static inline Signal<const Button&> anyClicked;  // before its handler runs
};
