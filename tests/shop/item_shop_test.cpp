/*
 * Tests the shops that share LuckyBoxWindow, namely the boxes, the merchant and the arena, and the
 * window that shows a box's contents. Goods and results arrive as ServerMessage signals; Buy then
 * selects a row of the list now shown and confirms it, and the tests look at the requests sent. A
 * shop must therefore be opened before Buy or Row is used. Requests are counted from the start of
 * a test, so the one that InitArenaShop sends is part of the sums.
 */
#include "net/lobby_signals.hpp"
#include "net/requests/shops.hpp"
#include "shop/items/lucky_box_result_window.hpp"
#include "shop/items/lucky_box_window.hpp"
#include "tests/support/lobby_test.hpp"

namespace {

using namespace MsgStruct;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int leonStone = 25001, ellinStone = 25002, bronzeKey = 26001, potion = 27001, sword = 21103;

class ItemShop : public LobbyTest {
 protected:
  static LuckyBoxWindow& shop() { return *LuckyBoxWindow::instance; }
  static Ref<LuckyBoxListItem> Row(int index) { return shop().node().GetAllBelow<LuckyBoxListItem>().at(index); }

  static void Buy(int row) {
    Row(row)->MessageSelect();
    LuckyBoxExplain::instance->MessageBuy();
  }

  // Raising these signals sends no request itself. The goods come first, then the time at which
  // they expire, by default an hour ahead so that the countdown does not end during a test.
  static void OpenMerchant(const OrderedMap<int32_t, UserShopInfo>& slots, TimeSpan timeLeft = TimeSpan(1, 0, 0)) {
    ServerMessage::shopItemListReceived.Raise(slots);
    ServerMessage::equipmentShopOpened.Raise(ServerMessage::Now() + timeLeft);
  }

  static std::vector<std::string> RewardCounts() {
    std::vector<std::string> counts;
    for (const Ref<Node>& icon : LuckyBoxResultWindow::instance->node().Find("ItemList")->Children()) {
      if (icon->IsShown()) counts.push_back(icon->Find<Label>("Count")->text());
    }
    return counts;
  }
};

TEST_F(ItemShop, AKeyPaysBeforeCrystalsDo) {
  GlobalMethod::SetCrystal(50);
  shop().InitSoulStoneShop();
  OwnItem(7, bronzeKey, 1);
  // No answer comes to these purchases, so the key and the crystals are taken by hand between
  // them. The key pays first; without it 50 crystals are just enough, and 49 send no request.
  Buy(0);
  OwnItem(7, bronzeKey, 0);
  Buy(0);
  GlobalMethod::SetCrystal(49);
  Buy(0);

  const auto requests = Requests<REQUEST_BUY_LUCKY_BOX>();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].keyItemUID, 7);
  EXPECT_EQ(requests[1].keyItemUID, 0);
  EXPECT_THAT(DialogText(), HasSubstr("enough crystals"));
  EXPECT_FALSE(World::Find("LuckyBoxExplain/BtnBuy")->Get<Button>()->IsEnabled());
}

TEST_F(ItemShop, TheMerchantChargesTheTablesPriceForWhatCanBeChosen) {
  // Row 2 sends slot 3, so item 99 gets no row: rows 0 and 1 are the sword, already bought, and
  // the key, which cannot be chosen. The five potions cost 1500 by the tables, and the 1 in the
  // message is ignored.
  OpenMerchant({{0, {.ItemID = 99}},
                {1, {.Slot = 1, .ItemID = sword, .IsBuy = 1}},
                {2, {.Slot = 2, .ItemID = bronzeKey}},
                {3, {.Slot = 3, .ItemID = potion, .ItemCount = 5, .price = 1}}});
  for (const int unselectable : {0, 1}) Row(unselectable)->MessageSelect();
  EXPECT_FALSE(IsShown("LuckyBoxExplain/BtnBuy"));

  for (const int gold : {1499, 1500}) {
    GlobalMethod::SetGold(gold);
    Buy(2);
  }
  ASSERT_EQ(Requests<REQUEST_USERSHOP_BUY>().size(), 1u);
  EXPECT_EQ(Requests<REQUEST_USERSHOP_BUY>()[0].nSlot, 3);
}

TEST_F(ItemShop, AnArenaProductIsSoldOutForADayAndNeedNotBeASoulStone) {
  const DateTime now = ServerMessage::Now();
  OwnItem(7, ellinStone, 25);
  GlobalMethod::SetMedal(30);
  shop().InitArenaShop();
  // Bought today means sold out, bought yesterday means for sale again. The potion has no purchase
  // date, and its price of 30 medals is exactly what is held.
  ServerMessage::arenaShopListReceived.Raise(
      {{leonStone, {.lastBuyDate = now}}, {ellinStone, {.lastBuyDate = now.AddDays(-1)}}, {potion, {.price = 30}}});
  EXPECT_TRUE(Row(0)->node().Find("SoldOut")->IsShown());

  Row(1)->MessageSelect();
  EXPECT_EQ(TextOf("HeroInfo/LifeStoneCount"), "25 / 20");
  EXPECT_EQ(World::Find("HeroInfo/SliderBar")->Get<Image>()->fillAmount, 1);

  Buy(2);
  // Row 1 left the hero panel open, and a product without a hero must close it.
  EXPECT_FALSE(IsShown("LuckyBoxExplain/HeroInfo"));
  EXPECT_EQ(Requests<REQUEST_ARENA_SHOP_BUY>().at(0).itemID, potion);
}

TEST_F(ItemShop, TheCountdownRoundsUpAndEndsInANewList) {
  // Seconds are cut off and one minute is added: 23:59:30 is 1439 whole minutes and shows 1440, or
  // 24 h 0 min, and a full hour shows 61 minutes. The last case also leaves 2 seconds for the
  // steps below.
  const std::pair<TimeSpan, const char*> cases[] = {
      {{23, 59, 30}, ">24 h 0 min"}, {{1, 0, 0}, ">1 h 1 min"}, {{0, 0, 2}, ">0 h 1 min"}};
  for (const auto& [timeLeft, text] : cases) {
    OpenMerchant({{0, {.ItemID = sword}}}, timeLeft);
    EXPECT_THAT(TextOf("RefreshTime/RemainTime"), HasSubstr(text));
  }
  shop().MessageTabSoulStoneBox();
  RunSeconds(3.1f);
  EXPECT_THAT(DialogText(), HasSubstr("New goods"));
  PressKey(Key::Escape);
  EXPECT_EQ(Requests<REQUEST_USERSHOP_VIEW>().size(), 1u);
}

TEST_F(ItemShop, TheArenasCountdownRenewsTheArenasGoodsOnItsTab) {
  // Moves the clock to two seconds before midnight, when the arena's goods change, so 3.1 seconds
  // are enough to pass it.
  clockStart += ServerMessage::Now().Date().AddDays(1).AddSeconds(-2) - ServerMessage::Now();
  shop().InitArenaShop();
  ServerMessage::arenaShopListReceived.Raise({{potion, {.price = 30}}});
  RunSeconds(3.1f);
  EXPECT_THAT(DialogText(), HasSubstr("New goods"));
  PressKey(Key::Escape);
  EXPECT_EQ(Requests<REQUEST_ARENA_SHOP_LIST>().size(), 2u);
  EXPECT_TRUE(Requests<REQUEST_USERSHOP_VIEW>().empty());
  EXPECT_EQ(shop().shopType, Definition::ShopType::ArenaShop);
}

// A purchase whose answer was lost: the sign-in brings the medals, and the open arena shop asks what is still for sale.
TEST_F(ItemShop, TheArenaShopAsksForItsGoodsAgainAfterASignIn) {
  shop().InitArenaShop();
  ServerMessage::arenaShopListReceived.Raise({{potion, {.price = 30}}});
  ServerMessage::signedIn.Raise();
  EXPECT_EQ(Requests<REQUEST_ARENA_SHOP_LIST>().size(), 2u);

  shop().MessageTabSoulStoneBox();
  ServerMessage::signedIn.Raise();
  EXPECT_EQ(Requests<REQUEST_ARENA_SHOP_LIST>().size(), 2u) << "nor on another tab";
}

// A box bought with a key whose answer was lost: the sign-in took the key, and the box is priced in crystals again.
TEST_F(ItemShop, TheBoxesArePricedAgainAfterASignIn) {
  OwnItem(7, bronzeKey, 1);
  shop().InitSoulStoneShop();
  ASSERT_EQ(Row(0)->node().Find<Label>("Price")->text(), "1");
  OwnItem(7, bronzeKey, 0);
  ServerMessage::signedIn.Raise();
  EXPECT_EQ(Row(0)->node().Find<Label>("Price")->text(), "50");
}

// The same for the merchant, whose goods kept from before the sign-in are asked for again when his tab opens.
TEST_F(ItemShop, TheMerchantAsksForHisGoodsAgainAfterASignIn) {
  OpenMerchant({{0, {.ItemID = sword}}});
  ServerMessage::signedIn.Raise();
  EXPECT_EQ(Requests<REQUEST_USERSHOP_VIEW>().size(), 1u);

  // The sign-in on another tab sends nothing but leaves these goods out of date, so the second
  // request goes out when the merchant's tab is opened.
  OpenMerchant({{0, {.ItemID = sword}}});
  shop().MessageTabSoulStoneBox();
  ServerMessage::signedIn.Raise();
  EXPECT_EQ(Requests<REQUEST_USERSHOP_VIEW>().size(), 1u) << "nor on another tab";
  shop().MessageTabEquipment();
  EXPECT_EQ(Requests<REQUEST_USERSHOP_VIEW>().size(), 2u);
}

TEST_F(ItemShop, RewardsAreOwnedAtOnceAndShownSmallestFirst) {
  RESULT_BUY_LUCKY_BOX result{.luckyBoxId = 1, .remainCrystal = 12};
  result.rewardItemCountMap.insert({{leonStone, 20}, {potion, 1}, {ellinStone, 3}});
  result.rewardItemInfoList.emplace_back(leonStone, 20).uID = 7;
  ServerMessage::luckyBoxOpened.Raise(result);
  EXPECT_EQ(ServerMessage::ItemInfoMap(7).count, 20);
  EXPECT_EQ(GlobalMethod::Crystal(), 12);

  // The rewards are credited at once, but the window holds them and its confirm button back:
  // nothing after 3.1 seconds, all three after 4.1, in order of count.
  RunSeconds(3.1f);
  EXPECT_THAT(RewardCounts(), ElementsAre());
  EXPECT_FALSE(IsShown("LuckyBoxResultWindow/BtnConfirm"));
  RunSeconds(1);
  EXPECT_THAT(RewardCounts(), ElementsAre("1", "3", "20"));
  EXPECT_TRUE(IsShown("LuckyBoxResultWindow/BtnConfirm"));
}

// The player is shown what the box held, over whatever is open by then: the shop stays closed once closed.
TEST_F(ItemShop, ABoxBoughtAfterTheShopClosedLeavesItClosed) {
  GlobalMethod::SetCrystal(50);
  shop().InitSoulStoneShop();
  Buy(0);
  Tap("LuckyBoxWindow/BtnClose");
  ASSERT_FALSE(shop().IsActive());
  RESULT_BUY_LUCKY_BOX result{.luckyBoxId = 1, .remainCrystal = 0};
  result.rewardItemInfoList.emplace_back(leonStone, 20).uID = 7;
  Serve(result);
  EXPECT_FALSE(shop().IsActive());
  EXPECT_TRUE(IsShown("LuckyBoxResultWindow"));
  EXPECT_EQ(ServerMessage::ItemInfoMap(7).count, 20);
}

// A hero of uid 0 would be read for every empty slot of a deck.
TEST_F(ItemShop, ABoxsHeroOfUidZeroIsNotOwnedButTheRestIs) {
  RESULT_BUY_LUCKY_BOX result{.luckyBoxId = 1, .remainCrystal = 12};
  result.takeHeroMap.insert({{0, {.uID = 0, .iD = 10003}}, {8, {.uID = 8, .iD = 10004}}});
  ServerMessage::luckyBoxOpened.Raise(result);
  EXPECT_FALSE(player().heroInfoMap.contains(0));
  EXPECT_EQ(ServerMessage::HeroInfoMap(8).iD, 10004);
  EXPECT_EQ(GlobalMethod::Crystal(), 12);
}

TEST_F(ItemShop, ChancesCountWhatElseABoxHoldsAndSurviveBrokenRows) {
  GlobalData& data = *GlobalData::instance;
  const auto chancesOf = [&](int groupID) {
    LuckyBoxAttribute box;
    box.rewardGroupID = groupID;
    return Goods::HeroChances(data, box);
  };
  ASSERT_EQ(chancesOf(5101).size(), 1u);
  // The group's one hero has 50 percent and not 100, because its other contents count in the
  // total.
  EXPECT_FLOAT_EQ(chancesOf(5101)[0].percent, 50);
  EXPECT_EQ(chancesOf(0).size(), 17u);
  EXPECT_EQ(chancesOf(77).size(), 0u);

  // Ratios that are all 0 add up to a total of 0, by which no share can be divided; the result is
  // then empty. This comes last because it changes the table that the calls above read.
  data.itemGroupAttributes.front().itemRatioList.fill(0);
  EXPECT_EQ(chancesOf(data.itemGroupAttributes.front().id).size(), 0u);
}

}  // namespace
