// The base of tool tips that show a card beside an icon for as long as it is pressed.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/pointer.hpp"

class HeldCard : public Component, public PressListener {
 public:
  VYR_COMPONENT(HeldCard, Component, OpenToolTip, CloseToolTip);

  void OpenToolTip();
  void CloseToolTip();

 protected:
  static constexpr Vec2 cardDistance{185, 60};

  static void Write(Node& card, std::string_view labelName, std::string text);

 private:
  virtual Template CardTemplate() const = 0;
  // Where the card of an icon at that position stands, counted from the icon.
  virtual Vec2 CardOffset(Vec2 icon) const = 0;
  virtual void Fill(Node& card) const = 0;

  void OnPress(const PointerEvent&) override { OpenToolTip(); }
  void OnRelease(const PointerEvent&) override { CloseToolTip(); }
  void OnHide() override { CloseToolTip(); }
  void OnDestroy() override;

  Ref<Node> toolTipGo;  // made on the first press, and left where it stands
};
