#include "wire/messages/shops.hpp"

#include "tests/sandbox/sandbox_test.hpp"

namespace Sandbox {
namespace {

using Shops = SandboxTest<Profile::Starter>;

REQUEST_BUY_CASH Receipt(const char* transaction, const char* receipt) {
  return {.productTxID = transaction, .productReceipt = receipt};
}

TEST_F(Shops, AReceiptPaysOnceAndARefusalCarriesTheTrueTotals) {
  const auto paid = client.Ask<RESULT_BUY_CASH>(Receipt("a", "test-store/crystal500/a"));
  EXPECT_EQ(paid.remainCrystal, start.clientInfo.crystal + 550);

  const std::pair<REQUEST_BUY_CASH, ErrorCode> cases[] = {
      {Receipt("a", "test-store/crystal500/a"), ErrorCode::CASH_RECEIPT_IS_ALREADY_USED},
      {Receipt("a", "test-store/crystal5000/a"), ErrorCode::CASH_RECEIPT_IS_ALREADY_USED},
      {Receipt("b", "test-store/crystal500/a"), ErrorCode::CASH_INVALID_RECEIPT},
      {Receipt("b", "other-store/crystal500/b"), ErrorCode::CASH_INVALID_RECEIPT},
      {Receipt("", "test-store/crystal500/"), ErrorCode::CASH_INVALID_RECEIPT},
      {Receipt("b", "test-store/moon/b"), ErrorCode::CASH_ITEM_DOES_NOT_EXIST}};
  for (const auto& [request, error] : cases) {
    const auto verdict = client.Ask<RESULT_BUY_CASH>(request);
    EXPECT_EQ(verdict.errorCode, error) << request.productReceipt;
    EXPECT_EQ(verdict.remainCrystal, paid.remainCrystal);
    EXPECT_EQ(verdict.vipInfo.lv, 2);
  }

  TestClient other;
  other.SignIn("tablet");
  EXPECT_EQ(other.Ask<RESULT_BUY_CASH>(cases[0].first).errorCode, ErrorCode::CASH_RECEIPT_IS_ALREADY_USED);
}

// Paid twice while the server was out of reach: the second payment is refused, and its receipt is closed.
TEST_F(Shops, AProductSoldOnceIsCreditedOnce) {
  const auto paid = client.Ask<RESULT_BUY_CASH>(Receipt("a", "test-store/start_package/a"));
  ASSERT_EQ(paid.errorCode, ErrorCode{});
  const auto second = client.Ask<RESULT_BUY_CASH>(Receipt("b", "test-store/start_package/b"));
  EXPECT_EQ(second.errorCode, ErrorCode::USERSHOP_ALREADY_BUY_SLOT);
  EXPECT_EQ(second.remainCrystal, paid.remainCrystal);
  EXPECT_EQ(second.vipInfo.exp, paid.vipInfo.exp);
  EXPECT_EQ(client.Ask<RESULT_BUY_CASH>(Receipt("b", "test-store/start_package/b")).errorCode,
            ErrorCode::CASH_RECEIPT_IS_ALREADY_USED);
  EXPECT_THAT(client.Ask<RESULT_IAP_BUY_INFO>(REQUEST_IAP_BUY_INFO{}).iapInfoList, testing::SizeIs(1));
}

TEST_F(Shops, ASeasonCardLeavesTheSignInWhenItRunsOut) {
  client.Ask<RESULT_BUY_CASH>(Receipt("a", "test-store/expboost7day/a"));
  sandbox.SetClock(mondayNoon.AddDays(6));
  EXPECT_TRUE(client.SignIn().SeasonCardMap.contains(10));
  sandbox.SetClock(mondayNoon.AddDays(7));
  EXPECT_TRUE(client.SignIn().SeasonCardMap.empty());
}

TEST_F(Shops, AKeyOpensOnlyItsOwnBoxAndOnlyOnce) {
  int64_t key = 0;
  sandbox.EditPlayer([&](Player& player) { key = player.AddItem(26001, 1).held.uID; });
  const auto open = [&](int box) { return REQUEST_BUY_LUCKY_BOX{.luckyBoxId = box, .keyItemUID = key}; };
  EXPECT_EQ(client.RefusalOf(open(3)), ErrorCode::ITEM_NOT_VALID_UID);
  EXPECT_EQ(client.Ask<RESULT_BUY_LUCKY_BOX>(open(1)).remainCrystal, start.clientInfo.crystal);
  EXPECT_EQ(client.RefusalOf(open(1)), ErrorCode::ITEM_NOT_ENOUGH_AMOUNT);
}

TEST_F(Shops, TheMerchantAndTheArenaSellEachOfferOnceUntilTheyRestock) {
  sandbox.EditPlayer([](Player& player) { player.AddMedals(200); });
  const UserShopInfo slot = client.Ask<RESULT_USERSHOP_VIEW>(REQUEST_USERSHOP_VIEW{}).dicShopList.at(0);
  EXPECT_EQ(client.Ask<RESULT_USERSHOP_BUY>(REQUEST_USERSHOP_BUY{}).nNowGold, start.clientInfo.gold - slot.price);
  EXPECT_EQ(client.RefusalOf(REQUEST_USERSHOP_BUY{}), ErrorCode::USERSHOP_ALREADY_BUY_SLOT);

  const auto products = ValuesOf(client.Ask<RESULT_ARENA_SHOP_LIST>(REQUEST_ARENA_SHOP_LIST{}).productMap);
  const auto buy = [&](int place) { return REQUEST_ARENA_SHOP_BUY{.itemID = products.at(place).itemID}; };
  EXPECT_EQ(client.Ask<RESULT_ARENA_SHOP_BUY>(buy(0)).remainMedal, 200 - products[0].price);
  EXPECT_EQ(client.RefusalOf(buy(0)), ErrorCode::USERSHOP_ALREADY_BUY_SLOT);
  EXPECT_EQ(client.RefusalOf(buy(1)), ErrorCode::ACCOUNT_NOT_ENOUGH_MEDAL);

  sandbox.SetClock(slot.NextUpdateTime.GetDateTime());
  EXPECT_EQ(client.RefusalOf(REQUEST_USERSHOP_BUY{.nSlot = 1}), ErrorCode::USERSHOP_REFRESH_ITEM_LIST);
  EXPECT_EQ(client.Ask<RESULT_USERSHOP_VIEW>(REQUEST_USERSHOP_VIEW{}).dicShopList.at(0).IsBuy, 0);
}

TEST_F(Shops, TheMerchantSellsNothingIntoAFullBagAndTakesNoGold) {
  sandbox.EditPlayer([](Player& player) {
    while (CountOf(player.items) < ITEM_MAX_OWN_COUNT) player.AddItem(21101, 1);
  });
  client.Ask<RESULT_USERSHOP_VIEW>(REQUEST_USERSHOP_VIEW{});
  EXPECT_EQ(client.RefusalOf(REQUEST_USERSHOP_BUY{}), ErrorCode::ITEM_BAG_FULL);
  EXPECT_EQ(client.SignIn().clientInfo.gold, start.clientInfo.gold);
  EXPECT_EQ(client.Ask<RESULT_USERSHOP_VIEW>(REQUEST_USERSHOP_VIEW{}).dicShopList.at(0).IsBuy, 0);
}

TEST_F(Shops, TheVipLevelLimitsADaysPurchasesOfGoldAndStamina) {
  for (int purchase = 0; purchase < 2; ++purchase) {
    client.Ask<RESULT_BUY_GOLD>(REQUEST_BUY_GOLD{});
    client.Ask<RESULT_BUY_STAMINA>(REQUEST_BUY_STAMINA{});
  }
  EXPECT_EQ(client.RefusalOf(REQUEST_BUY_GOLD{}), ErrorCode::NOT_ENOUGH_CHANGE);
  EXPECT_EQ(client.RefusalOf(REQUEST_BUY_STAMINA{}), ErrorCode::NOT_ENOUGH_CHANGE);

  sandbox.SetClock(mondayNoon.AddDays(1));
  const auto bought = client.Ask<RESULT_BUY_STAMINA>(REQUEST_BUY_STAMINA{});
  EXPECT_EQ(bought.stamina, start.clientInfo.stamina + 3 * STAMINA_BUY_BY_CRYSTAL);
  EXPECT_EQ(bought.remainCrystal, start.clientInfo.crystal - 250);
}

}  // namespace
}  // namespace Sandbox
