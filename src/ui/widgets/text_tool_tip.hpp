// Shows a line of help beside its node for as long as that is held.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/pointer.hpp"

class TextToolTip : public Component, public PressListener {
 public:
  VYR_COMPONENT(TextToolTip, Component, toolTipMessage, addPosition);

  void SetInfo(std::string message, Vec3 offset = Vec3(0));
  void OpenToolTip();
  void CloseToolTip();

  void OnPress(const PointerEvent&) override { OpenToolTip(); }
  void OnRelease(const PointerEvent&) override { CloseToolTip(); }

 private:
  void OnHide() override { CloseToolTip(); }
  void OnDestroy() override;

  std::string toolTipMessage;
  Vec3 addPosition{0};
  Ref<Node> textToolTipGo;
};
