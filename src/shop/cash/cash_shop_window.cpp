#include "shop/cash/cash_shop_window.hpp"

#include "content/global_propertie.hpp"
#include "content/platform/analytics.hpp"
#include "content/tables/global_data.hpp"
#include "lobby/hud/main_scene_ui.hpp"
#include "lobby/scene/main_scene.hpp"
#include "net/lobby_signals.hpp"
#include "net/requests/session.hpp"
#include "net/requests/shops.hpp"
#include "net/server_message.hpp"
#include "shop/cash/iap_manager.hpp"
#include "shop/vip/vip_benefit_window.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/dialogs/restricted_content.hpp"
#include "ui/global_method.hpp"
#include "ui/player/game_day.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/localization.hpp"

namespace {

using Definition::ErrorCode;
using Definition::PaymentMethod;
using MsgStruct::IAPInfo;

constexpr float reLoginStepSeconds = 0.5f;

// A product sold once is not offered again, nor while a payment for it waits for its verdict.
bool IsOnSale(const CashAttribute& row, const std::vector<IAPInfo>& bought) {
  const Ref<IAPManager> store = IAPManager::instance;
  const std::string& productID = IAPManager::ConvertToProductID(row);
  const bool wasBought = std::ranges::find(bought, row.id, &IAPInfo::productID) != bought.end();
  if (row.paymentMethod == PaymentMethod::One && (wasBought || (store && store->IsPending(productID)))) return false;
  return store && store->IsAvailableProduct(productID);
}

}  // namespace

void CashShopWindow::OnAttach() {
  Listen(GlobalMethod::cashShopWanted, &CashShopWindow::Init);
  Listen(ServerMessage::iapInfoReceived, &CashShopWindow::LoadProduct);
  Listen(GlobalMethod::dayTurned, [this] {
    if (!node().IsShown()) return;
    RefreshVipInfo();
    for (const Ref<CashListItem>& row : itemList.All()) row->RefreshComment();
  });
  Listen(ServerMessage::cashBought, [this](const MsgStruct::RESULT_BUY_CASH& verdict, const std::string& transaction) {
    ResultBuyCash(verdict.cashItemId, verdict.remainCrystal, verdict.errorCode, transaction);
  });
  // A purchase whose verdict the connection lost is credited by the server all the same: the sign-in brings it.
  Listen(ServerMessage::signedIn, &CashShopWindow::RefreshIfShown);
}

void CashShopWindow::SetInstance() {
  instance = this;
  confirmation->SetInstance();
}

void CashShopWindow::Init() {
  if (!PassesContentSwitch("EnableChargeCrystal")) return;
  node().Show();
  confirmation->node().Hide();  // the back key may have closed the shop over it
  if (MainSceneUI::instance) MainSceneUI::instance->isWindowOn = true;
  itemList.Clear();
  RefreshVipInfo();
  ServerMessage::RequestIAPBuyInfo();
}

void CashShopWindow::RefreshIfShown() {
  if (!node().IsShown()) return;
  RefreshVipInfo();
  ServerMessage::RequestIAPBuyInfo();
}

void CashShopWindow::RefreshVipInfo() {
  ServerMessage::RefreshVIPPlayCount();
  vipBar.Refresh();
}

void CashShopWindow::LoadProduct(const std::vector<IAPInfo>& iapInfoList) {
  itemList.Clear();  // two verdicts in a row ask for the list twice
  for (const CashAttribute& row : GlobalData::instance->cashAttributes) {
    if (IsOnSale(row, iapInfoList)) itemList.Add().Init(row);
  }
}

void CashShopWindow::ResultBuyCash(int cashItemId, int remainCrystal, ErrorCode errorCode,
                                   const std::string& transactionID) {
  const Ref<IAPManager> store = IAPManager::instance;
  if (store) store->CompletePurchas(transactionID);
  if (errorCode != ErrorCode{}) {
    RefreshIfShown();  // the payment no longer waits, and may have been delivered before
    return ConfirmBox::Notify(Localization("ErrorCode/" + EnumName(errorCode)));
  }

  const CashAttribute& row = GlobalData::instance->CashAttributeMap(cashItemId);
  const bool isSeasonCard = row.paymentMethod == PaymentMethod::Season;
  ConfirmBox::NotifyAndThen(Localization("ConfirmBox/구매확인_문장", CashText(row, "Name")), [isSeasonCard](QueryType) {
    if (isSeasonCard) GlobalMethod::instance->Start(ReLoginCo());
  });
  GlobalMethod::SetCrystal(remainCrystal);
  if (store) GlobalMethod::SendPurchaseIAP(store->tempTransactionID, row.name, row.price);
  Init();
}

// Only a sign-in tells the client of its season cards. The shop must not host this: closing it half-way would leave the
// player signed out.
Routine CashShopWindow::ReLoginCo() {
  ServerMessage::RequestAccountLogOut();
  co_await Seconds(reLoginStepSeconds);
  ServerMessage::RequestClientVersionInfo();
  co_await Seconds(reLoginStepSeconds);
  if (MainScene::instance) MainScene::instance->CheckQuest();
  if (instance && instance->node().IsShown()) instance->MessageClose();
}

void CashShopWindow::MessageVIPInfo() { VIPBenefitWindow::instance->Init(); }

void CashShopWindow::MessageClose() {
  if (GlobalPropertie::CurrentMode() == Definition::Mode::MainScene) ServerMessage::todoMarksChanged.Raise();
  SharedWindow::MessageClose();
}
