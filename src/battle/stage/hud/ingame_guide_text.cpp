/*
 * Shows a line of text for a given time and then hides it. The guide line adds alignment and an
 * optional slide to the shared ShowFor, and both lines publish themselves when attached.
 */
#include "battle/stage/hud/ingame_guide_text.hpp"

#include "battle/stage/hud/hud_looks.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect.hpp"
#include "ui/text/localization.hpp"

void NoticeLine::OnAttach() {
  textMesh->SetText("");
  node().Hide();
}

void NoticeLine::ShowFor(const std::string& text, float seconds) {
  node().Show();
  textMesh->SetText(text);
  // The new notice's time replaces what was left of the old one's.
  Restart(_SetTextCo, HideAfterCo(seconds));
}

Routine NoticeLine::HideAfterCo(float seconds) {
  co_await Seconds(seconds);
  node().Hide();
}

void IngameGuideText::OnAttach() {
  instance = this;
  NoticeLine::OnAttach();
}

void IngameGuideText::Flash(std::string_view term) {
  if (instance) instance->SetText(Localization(term), 1);
}

void IngameGuideText::SetText(const std::string& noticeString, float showTime, Anchor textAnchor, bool isAni) {
  textMesh->align = textAnchor;
  ShowFor(noticeString, showTime);
  if (!isAni) return;
  // A slide cut short puts the line back in its place first, so that the new one ends there too.
  if (slide.IsRunning()) {
    slide.Cancel();
    node().SetLocalPosition(centerPosition);
  }
  Rect::SettleAll();
  // Stored before SlideIn shifts the line, so that an interrupted slide can be undone.
  centerPosition = node().localPosition();
  slide = SlideIn(node(), 60, 0.2f);
}

void IngameGuideText::ClearText() {
  // With the timer stopped the line stays shown but empty until the next notice.
  _SetTextCo.Stop();
  textMesh->SetText("");
}

void IngameStartText::OnAttach() {
  instance = this;
  NoticeLine::OnAttach();
}
