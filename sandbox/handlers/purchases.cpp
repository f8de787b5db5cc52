// Receipts of the test store, and buying gold and stamina.
#include "base/strings.hpp"
#include "sandbox/handlers/features.hpp"
#include "sandbox/routes.hpp"
#include "wire/messages/session.hpp"
#include "wire/messages/shops.hpp"

namespace Sandbox {
namespace {

constexpr int freeChargesADay = 10;

// One for all accounts, so that a receipt cannot be passed on.
struct UsedReceipts {
  static constexpr char kind[] = "used receipts";
  WireMap<std::string, int64_t> buyers;  // by transaction
  WIRE_FIELDS(buyers)
};

struct Purchases {
  static constexpr char kind[] = "purchases";

  WireList<IAPInfo> oneTimeProducts = wireEmpty;
  SYSTEMTIME lastFreeCharge;  // the first of its day
  int32_t freeCharges = 0;    // on that day

  WIRE_FIELDS(oneTimeProducts, lastFreeCharge, freeCharges)
};

// The product that "test-store/<product id>/<transaction id>" names; nothing for any other receipt.
std::optional<std::string_view> ProductOf(const REQUEST_BUY_CASH& request) {
  const auto parts = Split(request.productReceipt, '/');
  const std::string_view transaction = request.productTxID;
  const bool isValid = parts.size() == 3 && parts[0] == "test-store" && parts[2] == transaction && !transaction.empty();
  return isValid ? std::optional(parts[1]) : std::nullopt;
}

void AddVIPExp(Player& player, int amount) {
  VIPInfo& vip = player.vipInfo;
  vip.exp += amount;
  while (vip.exp >= player.VIPRow().maxExp && player.tables.VIPAttributeMap(vip.lv + 1)) {
    vip.exp -= player.VIPRow().maxExp;
    ++vip.lv;
  }
  vip.exp = std::min(vip.exp, player.VIPRow().maxExp);
}

bool HasBought(Player& player, int32_t productID) {
  const WireList<IAPInfo>& bought = player.State<Purchases>().oneTimeProducts;
  return std::ranges::find(bought, productID, &IAPInfo::productID) != bought.end();
}

// A card's id is that of its day quest. One that is still running grows longer.
void AddSeasonCard(Player& player, const CashAttribute& row) {
  const DateTime now = player.realm.now;
  if (!player.HasSeasonCard(row.id)) player.seasonCards[row.id] = {.questID = row.id, .startDate = now, .endDate = now};
  SYSTEMTIME& end = player.seasonCards[row.id].endDate;
  end = end.GetDateTime().AddDays(row.paymentPeriod);
}

// Gives the stack of the item that comes with the product.
ItemInfo Credit(Player& player, const CashAttribute& row) {
  player.AddPaidCrystal(row.count);
  player.AddCrystal(row.bonus + player.VIPRow().BonusCrystals(row.count));
  AddVIPExp(player, row.count + row.bonus);
  if (row.paymentMethod == PaymentMethod::Season) AddSeasonCard(player, row);
  if (row.paymentMethod == PaymentMethod::One) player.State<Purchases>().oneTimeProducts.push_back({row.id});
  return player.AddItem(row.addItemID, 1).held;
}

// A refusal is an answer too, since the client stores its totals and then closes the transaction.
RESULT_BUY_CASH BuyCash(Player& player, const REQUEST_BUY_CASH& request) {
  const auto verdict = [&](ErrorCode error, int cashItemId = 0, const ItemInfo& item = {}) {
    return RESULT_BUY_CASH{.cashItemId = cashItemId,
                           .remainCrystal = player.clientInfo.crystal,
                           .vipInfo = player.vipInfo,
                           .addItemInfo = item,
                           .errorCode = error};
  };
  const auto productID = ProductOf(request);
  if (!productID) return verdict(ErrorCode::CASH_INVALID_RECEIPT);

  const auto& rows = player.tables.cashAttributes;
  const auto row = std::ranges::find(rows, *productID, &CashAttribute::googleStoreProductID);
  if (row == rows.end()) return verdict(ErrorCode::CASH_ITEM_DOES_NOT_EXIST);

  const bool isNew = player.realm.State<UsedReceipts>().buyers.try_emplace(request.productTxID, player.UID()).second;
  if (!isNew) return verdict(ErrorCode::CASH_RECEIPT_IS_ALREADY_USED, row->id);
  // A second payment for what is sold once, made while the server was out of reach, is refused, and closed.
  if (row->paymentMethod == PaymentMethod::One && HasBought(player, row->id)) {
    return verdict(ErrorCode::USERSHOP_ALREADY_BUY_SLOT, row->id);
  }
  return verdict(ErrorCode{}, row->id, Credit(player, *row));
}

RESULT_IAP_BUY_INFO ListOneTimeProducts(Player& player, const REQUEST_IAP_BUY_INFO&) {
  return {.iapInfoList = player.State<Purchases>().oneTimeProducts};
}

RESULT_BUY_GOLD BuyGold(Player& player, const REQUEST_BUY_GOLD&) {
  player.realm.RequireFeature("EnableChargeGold");
  Require(++player.vipInfo.buyGoldCount <= player.VIPRow().buyGoldCount, ErrorCode::NOT_ENOUGH_CHANGE);
  player.RequireRoomForGold(player.LevelRow().midasGold);
  player.SpendCrystal(CRYSTAL_TO_GOLD_PRICE);
  player.AddGold(player.LevelRow().midasGold);
  return {.gold = player.clientInfo.gold,
          .remainCrystal = player.clientInfo.crystal,
          .buyGoldCount = player.vipInfo.buyGoldCount};
}

RESULT_BUY_STAMINA BuyStamina(Player& player, const REQUEST_BUY_STAMINA&) {
  player.realm.RequireFeature("EnableChargeStamina");
  Require(++player.vipInfo.buyStaminaCount <= player.VIPRow().buyStaminaCount, ErrorCode::NOT_ENOUGH_CHANGE);
  player.SpendCrystal(CRYSTAL_PAY_BUY_STAMINA);
  player.AddStamina(STAMINA_BUY_BY_CRYSTAL);
  player.CountQuest(QuestActionType::ChargeStamina);
  return {.stamina = player.clientInfo.stamina,
          .remainCrystal = player.clientInfo.crystal,
          .buyStaminaCount = player.vipInfo.buyStaminaCount,
          .lastStaminaChargeTime = player.clientInfo.refreshStaminaTime};
}

RESULT_CHARGE_FREE_STAMINA ChargeFreeStamina(Player& player, const REQUEST_CHARGE_FREE_STAMINA&) {
  Purchases& purchases = player.State<Purchases>();
  if (player.realm.IsNewDay(purchases.lastFreeCharge)) {
    purchases.lastFreeCharge = player.realm.now;
    purchases.freeCharges = 0;
  }
  Require(++purchases.freeCharges <= freeChargesADay, ErrorCode::NOT_ENOUGH_CHANGE);
  player.AddStamina(player.realm.Config("FreeChargeStaminaCount"));
  return {.remainStamina = player.clientInfo.stamina};
}

// The client takes every card that it is sent for a running one.
void LeaveOutSpentCards(Player& player, RESPONSE_ACCOUNT_LOGIN& answer) {
  for (const auto& [questID, card] : player.seasonCards) {
    if (!player.HasSeasonCard(static_cast<int>(questID))) answer.SeasonCardMap.erase(questID);
  }
}

}  // namespace

void AddPurchaseRoutes(Routes& routes) {
  routes.Add(BuyCash);
  routes.Add(ListOneTimeProducts);
  routes.Add(BuyGold);
  routes.Add(BuyStamina);
  routes.Add(ChargeFreeStamina);
  routes.onSignIn.push_back(LeaveOutSpentCards);
}

}  // namespace Sandbox
