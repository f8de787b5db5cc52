#include "ui/player/wallet.hpp"

#include "net/requests/outcomes.hpp"
#include "tests/support/game_test.hpp"
#include "wire/messages/shops.hpp"

namespace {

using namespace GlobalMethod;

class Wallet : public GameTest {
 protected:
  Wallet() { GlobalData::instance->accountLevelAttributes.front().maxStamina = 30; }

  static DateTime SecondsAgo(int seconds) { return ServerMessage::Now().AddSeconds(-seconds); }

  // Long enough for the clocks to notice.
  void Skip(int seconds) {
    clockStart = clockStart.AddSeconds(seconds - 1);
    RunFrames(Time::framesPerSecond + 1);
  }
};

TEST_F(Wallet, StaminaCatchesUpInWholePeriodsAndThenTicks) {
  instance->lastStaminaChargeTime = SecondsAgo(1000);
  SetStamina(10);
  EXPECT_EQ(Stamina(), 12);
  Skip(78);
  EXPECT_EQ(Stamina(), 12);
  Skip(3);
  EXPECT_EQ(Stamina(), 13);
  EXPECT_EQ(player().clientInfo.stamina, 13);
}

TEST_F(Wallet, ACatchUpFromAgesAgoIsOneStep) {
  // Point by point, this took minutes.
  constexpr int stamina = -500'000'000;
  constexpr int64_t period = Definition::STAMINA_RECHARGE_SECOND * TimeSpan::TicksPerSecond;
  clockStart = DateTime(9000, 1, 1);
  instance->lastStaminaChargeTime = DateTime();
  SetStamina(stamina);
  EXPECT_EQ(Stamina(), 30);
  EXPECT_EQ(player().clientInfo.stamina, 30);
  EXPECT_EQ(instance->lastStaminaChargeTime, DateTime((30 - int64_t{stamina}) * period));
}

TEST_F(Wallet, ACostFromABarLongFullStartsTheClockThen) {
  constexpr int period = Definition::STAMINA_RECHARGE_SECOND;
  instance->lastStaminaChargeTime = SecondsAgo(3600);
  SetStamina(30);
  SetStamina(22);  // an answer that tells no charge time, as survival's entry and the sweep do
  EXPECT_EQ(Stamina(), 22) << "the hour that the bar stood full earns nothing";
  Skip(period + 1);
  EXPECT_EQ(Stamina(), 23);

  ServerMessage::SyncStamina(10, MsgStruct::SYSTEMTIME(SecondsAgo(2 * period + 1)));
  EXPECT_EQ(Stamina(), 12) << "a charge time that the server tells is taken as it stands";
}

TEST_F(Wallet, ACostFromABarThatFilledSinceTheLastPollStartsTheClockThen) {
  instance->lastStaminaChargeTime = SecondsAgo(10);
  SetStamina(29);
  clockStart = clockStart.AddSeconds(Definition::STAMINA_RECHARGE_SECOND);  // no frame has run to count the point
  SetStamina(22);
  EXPECT_EQ(Stamina(), 22) << "the server filled the bar before the cost and restarted its clock";
  EXPECT_EQ(instance->lastStaminaChargeTime, ServerMessage::Now());
}

TEST_F(Wallet, NoClockOverfillsItsCounter) {
  instance->lastStaminaChargeTime = SecondsAgo(7200);
  SetStamina(29);
  EXPECT_EQ(Stamina(), 30);

  instance->lastStaminaChargeTime = instance->lastDefenderStaminaChargeTime = SecondsAgo(0);
  SetStamina(29);
  SetDefenderStamina(4);
  SetStamina(30);
  SetDefenderStamina(5);
  Skip(700);
  EXPECT_EQ(Stamina(), 30);
  EXPECT_EQ(player().defenderInfo.stamina, 5);
}

// A laptop that slept with the game in front: the clock jumps while the clocks run, and each whole period since the
// last point earns one, as the server counts them.
TEST_F(Wallet, EveryClockGrantsEachWholePeriodOfAJumpOfTheClock) {
  constexpr int period = Definition::STAMINA_RECHARGE_SECOND;
  constexpr int entryPeriod = 600;
  instance->lastStaminaChargeTime = instance->lastArenaStaminaChargeTime = instance->lastDefenderStaminaChargeTime =
      ServerMessage::Now();
  SetStamina(10);
  SetArenaStamina(0);
  SetDefenderStamina(1);
  int arenaRecharges = 0;
  const Subscription heard = arenaStaminaRecharged.Connect([&] { ++arenaRecharges; });

  // minutes skipped, then stamina, arena and defender plays
  for (const auto& [minutes, stamina, arena, defender] :
       {std::tuple{12, 12, 1, 2}, {30, 17, 4, 5}, {60, 27, 5, 5}, {1440, 30, 5, 5}}) {
    Skip(minutes * 60);
    EXPECT_EQ(Stamina(), stamina) << minutes;
    EXPECT_EQ(player().clientInfo.stamina, stamina) << minutes;
    EXPECT_EQ(player().arenaInfo.Stamina, arena) << minutes;
    EXPECT_EQ(player().defenderInfo.stamina, defender) << minutes;
  }
  EXPECT_EQ(arenaRecharges, 3) << "one notice for each step that brought plays";

  // The next point keeps the pace of those before it, not of the poll that found them.
  instance->lastStaminaChargeTime = instance->lastArenaStaminaChargeTime = ServerMessage::Now();
  SetStamina(10);
  SetArenaStamina(0);
  Skip(2 * period + 100);
  EXPECT_EQ(Stamina(), 12);
  Skip(period - 100);
  EXPECT_EQ(Stamina(), 13);
  EXPECT_EQ(player().arenaInfo.Stamina, 1);
  Skip(entryPeriod * 2 - 3 * period + 10);
  EXPECT_EQ(player().arenaInfo.Stamina, 2);
}

// At the calendar's end a point's next charge is no later than it: each clock still adds one a second, and no more.
TEST_F(Wallet, EveryClockAddsAPointASecondAtMostAtTheCalendarsEnd) {
  constexpr int farBelow = -1000;
  clockStart = DateTime::MaxValue();
  instance->lastStaminaChargeTime = instance->lastArenaStaminaChargeTime = instance->lastDefenderStaminaChargeTime =
      DateTime::MaxValue();
  SetStamina(farBelow);
  SetArenaStamina(farBelow);
  SetDefenderStamina(farBelow);
  RunFrames(Time::framesPerSecond / 2);
  for (const int counted : {Stamina(), player().arenaInfo.Stamina, player().defenderInfo.stamina}) {
    EXPECT_LE(counted, farBelow + 1);
  }
}

TEST_F(Wallet, GoldIsBoughtOnlyWithEnoughCrystals) {
  int shopOpened = 0;
  const Subscription shop = cashShopWanted.Connect([&] { ++shopOpened; });
  SetCrystal(49);
  BuyGoldCB(QueryType::Yes);
  RunFrames();
  EXPECT_THAT(DialogText(), testing::HasSubstr("enough crystals"));
  ConfirmBox::instance->MessageYes();
  EXPECT_EQ(shopOpened, 1);

  SetCrystal(50);
  BuyGoldCB(QueryType::No);
  EXPECT_THAT(Requests<MsgStruct::REQUEST_BUY_GOLD>(), testing::IsEmpty());
  BuyGoldCB(QueryType::Yes);
  EXPECT_THAT(Requests<MsgStruct::REQUEST_BUY_GOLD>(), testing::SizeIs(1));
}

}  // namespace
