// Clicks the button on its node again and again while the pointer holds it, in real time.
#pragma once

#include <optional>

#include "engine/ui/button.hpp"

class ButtonRepeat : public Component, public PressListener {
 public:
  VYR_COMPONENT(ButtonRepeat, Component, m_repeatDelay, m_repeatRetriggerInterval);

  void OnPress(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;

 private:
  void OnFrame() override;
  void OnHide() override { m_pointerData.reset(); }

  float m_repeatDelay = 1;
  float m_repeatRetriggerInterval = 0.1f;
  Child<Button> m_button{this, ""};
  std::optional<PointerEvent> m_pointerData;
  double m_lastTrigger = 0;
};
