/*
 * Clicks from OnFrame while a press is stored; a release or hiding ends it.
 */
#include "shop/widgets/button_repeat.hpp"

void ButtonRepeat::OnPress(const PointerEvent& event) {
  m_pointerData = event;
  m_lastTrigger = Time::PreciseRealNow();
}

void ButtonRepeat::OnRelease(const PointerEvent&) {
  m_pointerData.reset();
  m_lastTrigger = 0;
}

void ButtonRepeat::OnFrame() {
  const double now = Time::PreciseRealNow();
  if (!m_pointerData || now - m_lastTrigger < m_repeatDelay) return;
  // With 1 and 0.1 the stamp lies 0.9 back, so 0.1 seconds remain.
  m_lastTrigger = now - (m_repeatDelay - m_repeatRetriggerInterval);
  if (m_button->IsEnabled()) m_button->OnClick(*m_pointerData);
}
