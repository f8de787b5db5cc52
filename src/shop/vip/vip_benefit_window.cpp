/*
 * Lists the benefits of the VIP levels above 0, building the rows afresh at each opening and
 * clearing them at closing.
 */
#include "shop/vip/vip_benefit_window.hpp"

#include "content/tables/global_data.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/localization.hpp"

void VIPBenefitItem::Init(const VIPAttribute& row) {
  titleText->SetText(Format("VIP {0} {1}", row.level, Localization("Basic/Benefit")));

  // Without a crystal rate the label's present text serves as the first line, to which the others
  // are appended.
  std::string benefits =
      row.addCrystalRate > 0 ? Localization("Etc/VIPBenefit_AddCrystalRate", row.addCrystalRate) : benefitText->text();
  const auto add = [&](const char* term, int amount) {
    if (amount > 0) benefits += "\n" + Localization(term, amount);
  };
  add("Etc/VIPBenefit_RaidTicket", row.raidTicket);
  add("Etc/VIPBenefit_BuyGoldCount", row.buyGoldCount);
  add("Etc/VIPBenefit_ResetStageChange", row.resetStageChange);
  // The shop count is worded as the gain over the level below: 5 after 3 adds a line for 2, and an
  // unchanged count adds none.
  if (const VIPAttribute* below = row.level > 0 ? GlobalData::instance->VIPAttributeMap(row.level - 1) : nullptr) {
    add("Etc/VIPBenefit_AddUserShopCount", row.userShopCount - below->userShopCount);
  }
  benefitText->SetText(benefits);
}

void VIPBenefitWindow::OnAttach() {
  instance = this;
  Listen(GlobalMethod::vipBenefitsWanted, &VIPBenefitWindow::Init);
}

void VIPBenefitWindow::Init() {
  node().Show();
  vipBar.Refresh();
  DestoryItemBox();
  for (const VIPAttribute& row : GlobalData::instance->vipAttributes) {
    if (row.level != 0) itemBoxList.Add().Init(row);
  }
}

void VIPBenefitWindow::MessageClose() {
  DestoryItemBox();
  node().Hide();
}
