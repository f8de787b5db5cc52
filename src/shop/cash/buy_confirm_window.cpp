/*
 * Shows what a cash item brings in crystals and starts its purchase on confirmation. Init must run
 * first, since MessageComfirm uses the row and the total stored there; the row is kept by address
 * and must outlive that use.
 */
#include "shop/cash/buy_confirm_window.hpp"

#include <limits>

#include "shop/cash/cash_list_item.hpp"
#include "shop/cash/iap_manager.hpp"
#include "shop/goods.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/player/wallet.hpp"
#include "ui/widgets/looks.hpp"

namespace {

constexpr int monthlyCardID = 8;

}  // namespace

void BuyConfirmWindow::Init(const CashAttribute& row, int defaultCrystal, int vipBonusCrystal) {
  cashAttribute = &row;
  node().Show();
  GlobalMethod::EnableButton(*btnYes, true, true);

  defaultBounsGo->SetShown(row.bonus != 0);
  vipBounsGo->SetShown(vipBonusCrystal != 0);
  seasonBounsGo->SetShown(row.id == monthlyCardID);
  sumCrystalGo->Show();
  addItemText->node().SetShown(row.addItemID != 0);
  addItemText->SetText(row.addItemID != 0 ? "+ " + Goods::ItemName(row.addItemID) : "");
  title->SetText(CashTitle(row));

  const int seasonBonus = row.paymentPeriod * row.dailyCount;
  // The season bonus is left out of the purse check, though the displayed sum has it: 300 + 30 +
  // 20 with a season bonus of 30 * 10 checks 350 and shows 650. Widening the first term makes the
  // whole addition 64-bit.
  crystalsAtOnce = int64_t{defaultCrystal} + row.bonus + vipBonusCrystal;
  defaultCrystalText->SetText(ToText(defaultCrystal));
  defaultBonusCrystalText->SetText(ToText(row.bonus));
  vipBonusCrystalText->SetText(ToText(vipBonusCrystal));
  seasonBonusCrystalText->SetText(ToText(seasonBonus));
  sumCrystalText->SetText(ToText(defaultCrystal + row.bonus + vipBonusCrystal + seasonBonus));
}

void BuyConfirmWindow::MessageComfirm() {
  // The store takes the money before the server sees the receipt, so crystals that the purse cannot hold are
  // refused here, before anything is paid.
  if (GlobalMethod::Crystal() + crystalsAtOnce > std::numeric_limits<int>::max()) {
    node().Hide();
    return ConfirmBox::Notify(Localization("ConfirmBox/CrystalPurseFull"));
  }
  // Disabled before the purchase begins, so that a second press cannot start another; Init enables
  // it again.
  GlobalMethod::EnableButton(*btnYes, false, true);
  IAPManager::instance->BuyProduct(*cashAttribute);
  node().Hide();
}
