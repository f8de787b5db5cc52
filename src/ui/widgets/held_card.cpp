/*
 * Makes the card on the first opening, then only refills, shows and hides it.
 */
#include "ui/widgets/held_card.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/label.hpp"

void HeldCard::OpenToolTip() {
  if (!toolTipGo) {
    const Vec3 icon = node().position();
    Node& canvas = node().root()->GetBelow<Canvas>()->node();
    toolTipGo = Instantiate(CardTemplate(), canvas);
    toolTipGo->SetPosition(icon + Vec3(CardOffset(Vec2(icon)), 0));
  }
  // Refilled on each opening, since the subclass may describe something else by now.
  Fill(*toolTipGo);
  toolTipGo->MoveToLast();
  toolTipGo->Show();
}

void HeldCard::CloseToolTip() {
  if (toolTipGo) toolTipGo->Hide();
}

void HeldCard::Write(Node& card, std::string_view labelName, std::string text) {
  card.Find<Label>(labelName)->SetText(std::move(text));
}

// The card hangs under the canvas, not under the icon, so it has to be destroyed separately.
void HeldCard::OnDestroy() {
  if (toolTipGo) toolTipGo->Destroy();
}
