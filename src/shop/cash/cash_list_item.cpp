#include "shop/cash/cash_list_item.hpp"

#include "base/numbers.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/tables/global_data.hpp"
#include "net/server_message.hpp"
#include "shop/cash/buy_confirm_window.hpp"
#include "shop/cash/iap_manager.hpp"
#include "shop/goods.hpp"
#include "ui/dialogs/confirm_box.hpp"

using Definition::PaymentMethod;

std::string CashTitle(const CashAttribute& row) {
  std::string name = CashText(row, "Name");
  if (row.paymentMethod != PaymentMethod::One) return name;
  return name + "\n<color=#FBFF00FF><size=22>(" + CashText(row, "Comment2") + ")</size></color>";
}

void CashListItem::Init(const CashAttribute& row) {
  cashAttribute = &row;
  node().name = row.name;
  const VIPAttribute* vip = GlobalData::instance->VIPAttributeMap(ServerMessage::instance->vipInfo.lv);
  vipBonus = vip ? vip->BonusCrystals(row.count) : 0;
  crystalCount = row.count + row.bonus + vipBonus;

  nameText->SetText(CashTitle(row));
  itemIcon->SetSprite(AssetBundleLoader::LoadSprite(row.iconName));
  RefreshComment();
  priceText->SetText(IAPManager::instance->GetLocalizedPrice(IAPManager::ConvertToProductID(row)));
  seasonCardCo.Stop();
  if (const std::optional<DateTime> end = SeasonCardEnd(); end && IsActiveSeasonCard()) {
    seasonCardCo = Start(FollowSeasonCardCo(*end));
  }
}

// A card's days run out at the hour at which it was bought, and the last one ends it. A day counts until it has
// wholly gone, so each wait ends only past its moment.
Routine CashListItem::FollowSeasonCardCo(DateTime end) {
  while (ServerMessage::Now() < end) {
    const DateTime nextChange = end - TimeSpan::FromDays((end - ServerMessage::Now()).Days());
    co_await Until([nextChange] { return ServerMessage::Now() > nextChange; });
    RefreshComment();
  }
}

// A card that ran out while the game was open stays listed until the next sign-in; it is on sale again. One whose end
// is no date is taken at its word.
bool CashListItem::IsActiveSeasonCard() const {
  const auto& cards = ServerMessage::instance->seasonCardInfoMap;
  if (cashAttribute->paymentMethod != PaymentMethod::Season || !cards.contains(cashAttribute->id)) return false;
  const std::optional<DateTime> end = SeasonCardEnd();
  return !end || *end > ServerMessage::Now();
}

std::optional<DateTime> CashListItem::SeasonCardEnd() const {
  const auto& cards = ServerMessage::instance->seasonCardInfoMap;
  if (!cards.contains(cashAttribute->id)) return std::nullopt;
  return cards.at(cashAttribute->id).endDate.ReadDateTime();
}

std::string CashListItem::Comment() const {
  const CashAttribute& row = *cashAttribute;
  if (IsActiveSeasonCard()) {
    // An end that is no date promises no days, and leaves the rest of the list to be drawn.
    const std::optional<DateTime> end = SeasonCardEnd();
    const int daysLeft = end ? (*end - ServerMessage::Now()).Days() : 0;
    return Localization("Code/CashListItem_ActiveSeasonCard", daysLeft);
  }
  switch (row.paymentMethod) {
    case PaymentMethod::One: return CashText(row, "Comment", crystalCount, Goods::ItemName(row.addItemID));
    case PaymentMethod::Season: return CashText(row, "Comment", crystalCount, row.paymentPeriod, row.dailyCount);
    default: return CashText(row, "Comment", crystalCount);
  }
}

void CashListItem::MessageBuy() {
  RefreshComment();
  if (IsActiveSeasonCard()) return ConfirmBox::Notify(Localization("ConfirmBox/이미_사용중"));
  BuyConfirmWindow::instance->Init(*cashAttribute, cashAttribute->count, vipBonus);
}
