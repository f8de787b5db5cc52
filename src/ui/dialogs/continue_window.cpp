/*
 * Offers to continue a battle and passes the player's answer to the callback given to `Init`. Yes
 * leaves the window open for the callback's owner to close, while No hides it first.
 */
#include "ui/dialogs/continue_window.hpp"

#include "content/global_propertie.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "ui/widgets/icons.hpp"

ContinueWindow::ContinueWindow()
    : Dialog(Voice::Audible), title(this, "Window/Title/TitleText"), contensLabel(this, "Window/Content/ContentText") {}

void ContinueWindow::Init(ExcuteFn excuteFn, const std::string& titleString, const std::string& contensString) {
  node().Show();
  excuteFunction = std::move(excuteFn);
  title->SetText(titleString);
  contensLabel->SetText(contensString);

  const std::vector<int>& soulStones = GlobalPropertie::instance->getSoulList;
  // With no soul stones the whole panel is hidden, not just its boxes.
  getableItems->SetShown(!soulStones.empty());
  itemBoxes.Fill(soulStones, [](Node& box, int itemID) {
    box.Find<Image>("ItemMask/ItemIcon")
        ->SetSprite(GlobalMethod::SpriteByItemType(Definition::RewardType::Item, itemID));
  });
}

void ContinueWindow::MessageYes() { Answer(QueryType::Yes); }

void ContinueWindow::MessageNo() {
  node().Hide();
  Answer(QueryType::No);
}

void ContinueWindow::Answer(QueryType answer) const {
  // The callback runs from a copy, since it may call `Init` and replace `excuteFunction`
  // meanwhile.
  if (const ExcuteFn callback = excuteFunction) callback(answer);
}
