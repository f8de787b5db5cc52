/*
 * Tests the cash shop, its payments, the VIP window and rewarded ads from the client's side, with
 * TestStore as the store and raised ServerMessage signals as the server's answers. Pay approves a
 * purchase, which leaves a pending transaction and sends REQUEST_BUY_CASH; cashBought with that
 * transaction's id is the verdict that closes it. ListProducts draws the rows from the player's
 * data as it is at that moment, so the data is set before it is called.
 */
#include "engine/services/settings.hpp"
#include "engine/services/test_store.hpp"
#include "net/connections.hpp"
#include "net/lobby_signals.hpp"
#include "net/requests/shops.hpp"
#include "shop/cash/cash_shop_window.hpp"
#include "shop/cash/iap_manager.hpp"
#include "shop/stamina/ad_manager.hpp"
#include "shop/vip/vip_benefit_window.hpp"
#include "tests/support/lobby_test.hpp"

namespace {

using namespace MsgStruct;
using Definition::ErrorCode;
using testing::HasSubstr;
using testing::Not;

class SharedShops : public LobbyTest {
 protected:
  SharedShops() {
    Settings::Override("price.crystal5000", "");
    shops->Find("CashShopWindow")->Send("SetInstance");
    RunFrames(3);
  }

  // The new purchase is taken from the end of the pending list, so the payment must have gone
  // through: back() on an empty list is undefined.
  static StorePurchase Pay(const char* productID) {
    IAPManager::instance->BuyProductID(productID);
    StoreService::current->node().Send("MessagePay");
    return TestStore::PendingPurchases().back();
  }

  static void ListProducts(const std::vector<IAPInfo>& bought = {}) {
    CashShopWindow::instance->Init();
    ServerMessage::iapInfoReceived.Raise(bought);
  }

  static Ref<Node> Row(const std::string& product) { return World::Find("CashShopWindow/ItemList/Content/" + product); }

  // Initialised before the constructor's body runs, although it is declared below it; the body
  // needs the window that this creates.
  const Ref<Node> shops = MakeWithParts("<Canvas order='90'/><shared-shops/>");
};

TEST_F(SharedShops, AReceiptIsSentOnceAndStaysPendingUntilItsVerdict) {
  const StorePurchase purchase = Pay("crystal500");
  // The store may report a pending purchase again. Before the verdict that must not send a second
  // request; after it, the answer is Complete so that the store can let go of it.
  EXPECT_EQ(IAPManager::instance->ProcessPurchase(purchase), StoreListener::Processing::Pending);

  ServerMessage::cashBought.Raise({.cashItemId = 2, .remainCrystal = 550}, purchase.transactionId);
  EXPECT_EQ(GlobalMethod::Crystal(), 550);
  EXPECT_THAT(TestStore::PendingPurchases(), testing::IsEmpty());
  EXPECT_EQ(IAPManager::instance->ProcessPurchase(purchase), StoreListener::Processing::Complete);
  ASSERT_EQ(Requests<REQUEST_BUY_CASH>().size(), 1u);
  EXPECT_EQ(Requests<REQUEST_BUY_CASH>()[0].productReceipt, purchase.receipt);
}

TEST_F(SharedShops, ARefusalClosesItsOwnTransactionAndChangesNothingElse) {
  Pay("monthly_card");  // the table's first row, which an unknown id gives
  const StorePurchase refused = Pay("crystal500");
  // The verdict names no cash item, and its 0 would lead to the monthly card. The other purchase
  // is of that card, so closing by product instead of by transaction id would close the wrong one.
  // The 9 crystals that come with the refusal are ignored too.
  ServerMessage::cashBought.Raise({.remainCrystal = 9, .errorCode = ErrorCode::CASH_INVALID_RECEIPT},
                                  refused.transactionId);

  ASSERT_EQ(TestStore::PendingPurchases().size(), 1u);
  EXPECT_EQ(TestStore::PendingPurchases()[0].productId, "monthly_card");
  EXPECT_THAT(DialogText(), HasSubstr("could not be verified"));
  EXPECT_EQ(GlobalMethod::Crystal(), 0);
  EXPECT_FALSE(IsShown("CashShopWindow"));
}

// Here the requests stay parked; one that is gone from the connection is as good as lost with it.
TEST_F(SharedShops, EachSignInSendsAgainThePurchasesThatTheConnectionNoLongerHolds) {
  const StorePurchase kept = Pay("crystal500");
  const StorePurchase lost = Pay("crystal1500");
  // Takes away the second purchase's packet alone. The protocol is checked first, since only then
  // may the bytes be read as REQUEST_BUY_CASH.
  std::erase_if(GameSocket::instance().ResendPacketList, [&](const SocketClient::SendPacket& packet) {
    return packet.SendMsgPacket.Is(REQUEST_BUY_CASH::protocol) &&
           packet.SendMsgPacket->ToByte().extract<REQUEST_BUY_CASH>().productTxID == lost.transactionId;
  });
  // The first sign-in sends the lost purchase again, which puts it back on the list; the second
  // finds both there and adds nothing, so two requests remain.
  ServerMessage::signedIn.Raise();
  ServerMessage::signedIn.Raise();
  const auto sent = Requests<REQUEST_BUY_CASH>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].productTxID, kept.transactionId);
  EXPECT_EQ(sent[1].productReceipt, lost.receipt);

  // Once judged, it is not sent again.
  GameSocket::instance().ResendPacketList.clear();
  ServerMessage::cashBought.Raise({.cashItemId = 2, .remainCrystal = 550}, kept.transactionId);
  ServerMessage::signedIn.Raise();
  ASSERT_EQ(Requests<REQUEST_BUY_CASH>().size(), 1u);
  EXPECT_EQ(Requests<REQUEST_BUY_CASH>()[0].productTxID, lost.transactionId);
}

// The answer to a purchase was lost with its connection, and the server credited it: the open shop shows what the
// sign-in brought, also after the purchase sent again is told that it was delivered before.
TEST_F(SharedShops, TheOpenShopFollowsTheSignInAfterAPurchaseWhoseAnswerWasLost) {
  const auto vip = [] {
    const Ref<Node> bar = World::Find("CashShopWindow/VipBar");
    return bar->Find<Label>("Level")->text() + ", " + bar->Find<Label>("Exp")->text();
  };
  const StorePurchase purchase = Pay("crystal500");
  ListProducts();
  EXPECT_EQ(vip(), "VIP 0, 0 / 100");
  const size_t listsAsked = Requests<REQUEST_IAP_BUY_INFO>().size();

  player().vipInfo = {.lv = 1, .exp = 50};
  ServerMessage::signedIn.Raise();
  EXPECT_EQ(vip(), "VIP 1, 50 / 400");
  EXPECT_EQ(Requests<REQUEST_IAP_BUY_INFO>().size(), listsAsked + 1);

  player().vipInfo = {.lv = 1, .exp = 60};
  // The answer carries no VIP values: the 60 comes from the player's data, drawn again although
  // the verdict is an error.
  ServerMessage::cashBought.Raise({.errorCode = ErrorCode::CASH_RECEIPT_IS_ALREADY_USED}, purchase.transactionId);
  EXPECT_THAT(DialogText(), HasSubstr("already been delivered"));
  EXPECT_EQ(vip(), "VIP 1, 60 / 400");
  EXPECT_TRUE(IsShown("CashShopWindow"));
}

TEST_F(SharedShops, AProductSoldOnceIsNotOfferedWhileItsPaymentWaits) {
  const StorePurchase purchase = Pay("mysterykey");
  ListProducts();
  EXPECT_FALSE(Row("mysterykey"));
  EXPECT_TRUE(Row("crystal500"));

  ServerMessage::cashBought.Raise({.errorCode = ErrorCode::CASH_INVALID_RECEIPT}, purchase.transactionId);
  ListProducts();
  EXPECT_TRUE(Row("mysterykey"));
}

TEST_F(SharedShops, TheListLeavesOutWhatCannotBeBought) {
  // 23 hours are no whole day, so the row says 0 days while the card still runs and a second one
  // is refused.
  player().seasonCardInfoMap[8].endDate = ServerMessage::Now().AddHours(23);
  ListProducts({{6}, {2}});
  EXPECT_FALSE(Row("start_package"));
  EXPECT_FALSE(Row("crystal5000"));
  EXPECT_TRUE(Row("crystal500"));
  EXPECT_THAT(Row("mysterykey")->Find<Label>("Name")->text(), HasSubstr("(once only)"));
  EXPECT_EQ(Row("monthly_card")->Find<Label>("Comment")->text(), "Active: 0 days left");

  Row("monthly_card")->Send("MessageBuy");
  EXPECT_THAT(DialogText(), HasSubstr("already using"));
  EXPECT_FALSE(IsShown("BuyConfirmWindow"));
}

// Its days run out by the hour at which it was bought, not at midnight, and the open shop follows them to its end.
TEST_F(SharedShops, ASeasonCardThatRunsOutUnderTheOpenShopIsSoldAgain) {
  const auto comment = [] { return Row("monthly_card")->Find<Label>("Comment")->text(); };
  // One day and 10 seconds count as 1 day; 11 seconds later less than a day is left, and the row
  // changes without a new ListProducts.
  player().seasonCardInfoMap[8].endDate = ServerMessage::Now().AddDays(1).AddSeconds(10);
  ListProducts();
  EXPECT_EQ(comment(), "Active: 1 days left");
  RunSeconds(11);
  EXPECT_EQ(comment(), "Active: 0 days left");

  player().seasonCardInfoMap[8].endDate = ServerMessage::Now().AddSeconds(30);
  ListProducts();
  EXPECT_EQ(comment(), "Active: 0 days left");
  RunSeconds(31);
  EXPECT_THAT(comment(), Not(HasSubstr("Active"))) << "before any tap";
  Row("monthly_card")->Send("MessageBuy");
  EXPECT_EQ(DialogText(), "");
  EXPECT_TRUE(IsShown("BuyConfirmWindow"));
  EXPECT_THAT(Row("monthly_card")->Find<Label>("Comment")->text(), Not(HasSubstr("Active")));
}

TEST_F(SharedShops, ASeasonCardWhoseEndIsNoDateStillLetsTheListBeDrawn) {
  SYSTEMTIME noDate;
  noDate.wYear = 2024;
  noDate.wMonth = 13;
  noDate.wDay = 1;
  player().seasonCardInfoMap[8].endDate = noDate;
  ListProducts();
  EXPECT_EQ(Row("monthly_card")->Find<Label>("Comment")->text(), "Active: 0 days left");
  EXPECT_TRUE(Row("crystal500"));
}

TEST_F(SharedShops, TheConfirmationAddsUpTheBonuses) {
  // crystal500 gives 500 and 50 more, so 550; VIP 5 adds another 50 for 600. Level 99 is beyond
  // the 15 levels of the VIP window and adds no bonus.
  const struct {
    int vipLevel;
    const char* product;
    const char* sum;
    bool vipLine, seasonLine;
  } cases[] = {{0, "crystal500", "550", false, false},
               {5, "crystal500", "600", true, false},
               {99, "crystal500", "550", false, false},
               {0, "monthly_card", "1800", false, true},
               {0, "expboost7day", "170", false, false}};
  for (const auto& each : cases) {
    player().vipInfo.lv = each.vipLevel;
    ListProducts();
    Row(each.product)->Send("MessageBuy");
    EXPECT_EQ(TextOf("BuyConfirmWindow/Sum/Amount"), each.sum);
    EXPECT_EQ(IsShown("BuyConfirmWindow/VipBonus"), each.vipLine) << each.sum;
    EXPECT_EQ(IsShown("BuyConfirmWindow/SeasonBonus"), each.seasonLine) << each.sum;
  }
}

TEST_F(SharedShops, CrystalsThatAFullPurseCannotHoldAreRefusedBeforeThePayment) {
  constexpr int cap = std::numeric_limits<int>::max();
  // The product brings 550. Holding cap - 549 the total would be cap + 1, which an int cannot
  // hold; holding cap - 550 it is exactly cap and is allowed.
  for (const auto& [held, fits] : {std::pair{cap - 549, false}, std::pair{cap - 550, true}}) {
    GlobalMethod::SetCrystal(held);
    ConfirmBox::instance->node().Hide();
    const size_t pending = TestStore::PendingPurchases().size();
    ListProducts();
    Row("crystal500")->Send("MessageBuy");  // 500 and 50 more
    World::Find("BuyConfirmWindow")->Send("MessageComfirm");
    // Sent in the refused case too: had a payment been started, this would complete it and the
    // pending count would grow.
    StoreService::current->node().Send("MessagePay");
    EXPECT_EQ(TestStore::PendingPurchases().size(), pending + (fits ? 1 : 0)) << held;
    EXPECT_EQ(DialogText().find("cannot hold") != std::string::npos, !fits) << DialogText();
    EXPECT_FALSE(IsShown("BuyConfirmWindow"));
  }
}

TEST_F(SharedShops, AVipLevelNamesOnlyTheSlotsThatItAdds) {
  GlobalMethod::ShowVIPInfoWindowCB(QueryType::Yes);
  const auto entries = VIPBenefitWindow::instance->node().GetAllBelow<VIPBenefitItem>();
  ASSERT_EQ(entries.size(), 15u);
  // Levels count from 1, entries from 0. Level 3 brings one slot more than the level before; level
  // 4 adds none and so has no such line.
  const auto benefits = [&](int level) { return entries[level - 1]->node().Find<Label>("Benefit")->text(); };
  EXPECT_THAT(benefits(3), testing::EndsWith("\nMerchant's slots: +1"));
  EXPECT_THAT(benefits(4), Not(HasSubstr("slots")));
}

TEST_F(SharedShops, ARewardCountsOnlyWhileStaminaIsItsPurpose) {
  AdManager& ads = *AdManager::instance;
  ads.ShowAd(AdManager::AdType::ChargeStamina);
  // The purpose is changed while the ad still runs, so its end asks for nothing. The same 6
  // seconds suffice for a request in the second half, so the 0 is not for lack of time.
  ads.ShowAd(AdManager::AdType::None);
  RunSeconds(6);
  EXPECT_EQ(Requests<REQUEST_CHARGE_FREE_STAMINA>().size(), 0u);

  ads.CreateRewardAd(AdManager::AdType::ChargeStamina);
  ads.ShowAd(AdManager::AdType::ChargeStamina);
  RunSeconds(6);
  EXPECT_EQ(Requests<REQUEST_CHARGE_FREE_STAMINA>().size(), 1u);
}

TEST_F(SharedShops, AHeldButtonRepeatsInRealTime) {
  const Ref<Node> canvas = MakeWithParts("<Canvas order='200'/><button name='More'><ButtonRepeat/></button>");
  int clicks = 0;
  const Subscription counting = canvas->Find<Button>("More")->clicked.Connect([&] { ++clicks; });
  // With the time scale at 0 game time stands still, so the repeats must come from real time: none
  // by 0.95 seconds, three by 1.3.
  Time::SetScale(0);
  RunFrames();
  Input::Inject::PointerDown({0, 0});
  RunSeconds(0.95f);
  EXPECT_EQ(clicks, 0);
  RunSeconds(0.35f);
  EXPECT_EQ(clicks, 3);
  Input::Inject::PointerUp({500, 0});
  RunSeconds(2);
  EXPECT_EQ(clicks, 3);
}

}  // namespace
