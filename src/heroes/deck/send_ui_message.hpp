// Passes the presses on its node to another node, as calls of handlers by name.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/ui/pointer.hpp"

class SendUIMessage : public Component, public PressListener {
 public:
  VYR_COMPONENT(SendUIMessage, Component, messageListener, downMessage, upMessage);

  void OnPress(const PointerEvent&) override { Forward(downMessage); }
  void OnRelease(const PointerEvent&) override { Forward(upMessage); }

  Ref<Node> messageListener;
  std::string downMessage;
  std::string upMessage;

 private:
  void Forward(const std::string& message) const {
    if (messageListener) messageListener->Send(message);
  }
};
