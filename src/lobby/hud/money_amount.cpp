/*
 * Paints one currency in each widget and handles the tap that asks for more of it. `SetMoney` is
 * the single painting path, reached when the widget is shown, when `moneyChanged` names its
 * currency, and from the lobby header through `moneyAmountList`. `MessageBuy` picks the offer by
 * `moneyType`, and the purchase itself is left to the callbacks given to `ConfirmBox`. Stamina
 * widgets may also have a panel, where a routine counts down to the next recharge.
 */
#include "lobby/hud/money_amount.hpp"

#include "base/format.hpp"
#include "content/tables/global_data.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "net/server_message.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/dialogs/restricted_content.hpp"
#include "ui/player/quests.hpp"
#include "ui/text/localization.hpp"
#include "wire/definition/shops.hpp"

namespace {

constexpr double longestWithoutMinutes = 59;

const AccountLevelAttribute& AccountLevel() {
  return GlobalData::instance->AccountLevelAttributeMap(ServerMessage::instance->clientInfo.accountLevel);
}

std::string Grouped(int amount) { return Format("{0:n0}", amount); }

void OfferGold() {
  if (!PassesContentSwitch("EnableChargeGold")) return;
  ServerMessage::RefreshVIPPlayCount();
  const MsgStruct::VIPInfo& vip = ServerMessage::instance->vipInfo;
  const VIPAttribute* allowance = GlobalData::instance->VIPAttributeMap(vip.lv);
  // A VIP level without a row in the table gets no offer and no message.
  if (!allowance) return;
  // With an allowance of 3, the offer is still made after 2 purchases and refused after 3.
  if (vip.buyGoldCount >= allowance->buyGoldCount) {
    return ConfirmBox::Notify(Localization("ConfirmBox/골드구입횟수_모두사용", vip.buyGoldCount));
  }
  // Widened to 64 bits so that the sum itself cannot overflow. 2,147,483,000 gold plus 1,000
  // exceeds the `int` maximum of 2,147,483,647 and is refused; landing exactly on the maximum is
  // allowed.
  if (int64_t{ServerMessage::instance->clientInfo.gold} + AccountLevel().midasGold > std::numeric_limits<int>::max()) {
    return ConfirmBox::Notify(Localization("ConfirmBox/PurseFull"));
  }

  std::string offer =
      Localization("ConfirmBox/골드구입_문장", Definition::CRYSTAL_TO_GOLD_PRICE, AccountLevel().midasGold);
  if (vip.buyGoldCount > 0) offer += "\n" + Localization("ConfirmBox/기존_구입횟수", vip.buyGoldCount);
  ConfirmBox::Ask(offer, GlobalMethod::BuyGoldCB);
}

void OfferStamina() {
  if (!PassesContentSwitch("EnableChargeStamina")) return;
  ConfirmBox::Ask(Localization("ConfirmBox/스테미너구입_문장"), GlobalMethod::BuyStaminaCB);
}

std::string CountdownText(TimeSpan remaining) {
  // 59 seconds are shown as seconds alone, 75 seconds as 1 minute and 15 seconds.
  if (remaining.TotalSeconds() <= longestWithoutMinutes) {
    return Localization("Code/MoneyAmount_Remain{0}S", remaining.Seconds());
  }
  return Localization("Code/MoneyAmount_Remain{0}M{1}S", remaining.Minutes(), remaining.Seconds());
}

}  // namespace

MoneyAmount::MoneyAmount() : text(this, "Text"), icon(this, "Icon") {}

void MoneyAmount::OnCreate() {
  moneyAmountList.emplace_back(this);
  staminaInfo = node().Find("StaminaInfo");
  Listen(GlobalMethod::moneyChanged, &MoneyAmount::RefreshInfo);
  // `moneyType` is read here once, so it has to be set before the widget is created; a later
  // change would not add this subscription.
  if (moneyType == MoneyType::Stamina) Listen(GlobalMethod::staminaPurchaseWanted, &MoneyAmount::MessageBuy);
}

void MoneyAmount::OnDestroy() {
  // Drops empty references along with this widget, since `MainSceneUI::InitUserInfo` calls through
  // the list's entries without checking them.
  std::erase_if(moneyAmountList, [this](const Ref<MoneyAmount>& widget) { return !widget || &*widget == this; });
}

void MoneyAmount::RefreshInfo(MoneyType changed) {
  if (changed == moneyType) SetMoney();
}

void MoneyAmount::SetMoney() {
  // A widget can be shown before the data is there. It then stays unpainted until a later call.
  if (!ServerMessage::instance || !GlobalData::instance) return;
  const auto show = [this](const char* sprite, std::string amount) {
    icon->SetSprite({sprite});
    text->SetText(std::move(amount));
  };
  const MsgStruct::ClientInfo& client = ServerMessage::instance->clientInfo;
  switch (moneyType) {
    case MoneyType::Gold: return show("UI/UIMain/IconGold", Grouped(client.gold));
    case MoneyType::Crystal: return show("UI/UIMain/IconCrystal", Grouped(GlobalMethod::Crystal()));
    case MoneyType::ArenaMedal: return show("UI/UIMain/IconMedal", Grouped(client.arenaMedal));
    case MoneyType::Stamina:
      // An open countdown belongs to the amount being replaced, so it is stopped and its panel
      // hidden.
      MessageHideStaminaChargeInfo();
      return show("UI/UIMain/IconStamina", Format("{0}/{1}", GlobalMethod::Stamina(), AccountLevel().maxStamina));
  }
}

void MoneyAmount::MessageBuy() {
  switch (moneyType) {
    case MoneyType::Gold: return OfferGold();
    case MoneyType::Crystal: return GlobalMethod::cashShopWanted.Raise();
    case MoneyType::Stamina: return OfferStamina();
    case MoneyType::ArenaMedal: return;
  }
}

void MoneyAmount::MessageShowStaminaChargeInfo() {
  // A second tap closes the panel. A widget without one takes the same path, where hiding is
  // skipped.
  if (!staminaInfo || staminaInfo->IsShown()) return MessageHideStaminaChargeInfo();
  staminaInfo->Show();
  Restart(_ChargeInfoCo, ChargeInfoCo());
}

void MoneyAmount::MessageHideStaminaChargeInfo() {
  _ChargeInfoCo.Stop();
  if (staminaInfo) staminaInfo->Hide();
}

Routine MoneyAmount::ChargeInfoCo() {
  // Read once, so a higher maximum counts only after the panel is reopened. With stamina already
  // full, the loop is skipped and the closing text appears at once.
  const int maxStamina = AccountLevel().maxStamina;
  const Ref<Label> infoText = staminaInfo->Find<Label>("InfoText");
  while (GlobalMethod::Stamina() < maxStamina) {
    infoText->SetText(CountdownText(GlobalMethod::StaminaReChargeTime() - ServerMessage::Now()));
    co_await Seconds(1);
  }
  infoText->SetText(Localization("Code/MoneyAmount_FullStamina"));
}
