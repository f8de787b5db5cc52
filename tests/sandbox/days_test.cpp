// A day's counts start afresh once, when its date comes.
#include "tests/sandbox/sandbox_test.hpp"
#include "wire/messages/decks.hpp"
#include "wire/messages/modes.hpp"
#include "wire/messages/quests.hpp"
#include "wire/messages/shops.hpp"
#include "wire/messages/stages.hpp"

namespace Sandbox {
namespace {

using Days = SandboxTest<Profile::Veteran>;

constexpr int firstStage = 31001;
constexpr int firstHardStage = 32001;
constexpr int mineID = 5;
constexpr int playFiveStages = 1;

// A host clock corrected backwards over midnight, as time services do: what the new day used stays used while the
// clock stands in the day before, and when it comes forward again. The next midnight lets the counts in again.
TEST_F(Days, AClockSteppedBackOverMidnightLetsInNoDayAgain) {
  const REQUEST_CHARGE_FREE_STAMINA freeCharge;
  const REQUEST_ENTER_STAGE hardStage{.enterStageID = firstHardStage};
  const REQUEST_ENTER_MINE mine{.enterStageID = mineID};
  const REQUEST_QUEST_GET_REWARD dayQuest{.QuestType = QuestType::Day, .QuestID = playFiveStages};
  client.Send(REQUEST_SAVE_DECK{.deployHeroUIDs = std::vector{start.clientInfo.deployHeroUIDs[0]}});
  sandbox.EditPlayer([](Player& player) { player.AddMedals(10'000); });

  const DateTime friday(2024, 1, 12);
  const DateTime monday(2024, 1, 15);
  for (const DateTime midnight : {friday, monday}) {
    SCOPED_TRACE(midnight.DayOfWeek());
    const REQUEST_ENTER_DEFENDING_CHAMPION champion{.dayOfWeek = midnight.DayOfWeek()};
    sandbox.SetClock(midnight.AddMinutes(10));
    // The arena's shop offers other stones on the day before, so it is only asked again on the day itself.
    const auto products = client.Ask<RESULT_ARENA_SHOP_LIST>(REQUEST_ARENA_SHOP_LIST{}).productMap;
    const REQUEST_ARENA_SHOP_BUY arenaShop{.itemID = products.begin()->first};
    client.AskPast<RESULT_ARENA_INFO>(REQUEST_ARENA_INFO{});
    for (int charge = 0; charge < 10; ++charge) client.Ask<RESULT_CHARGE_FREE_STAMINA>(freeCharge);
    client.Ask<RESULT_USE_RAID_TICKET>(REQUEST_USE_RAID_TICKET{.stageID = firstHardStage, .useTicketCount = 3});
    for (int win = 0; win < 2; ++win) {
      client.Ask<RESULT_ENTER_DEFENDING_CHAMPION>(champion);
      client.Ask<RESULT_END_DEFENDING_CHAMPION>(REQUEST_END_DEFENDING_CHAMPION{.isWin = true});
    }
    for (int play = 0; play < 2; ++play) client.Ask<RESULT_ENTER_MINE>(mine);
    for (int play = 0; play < 5; ++play) {
      client.Ask<RESULT_ENTER_STAGE>(REQUEST_ENTER_STAGE{.enterStageID = firstStage});
      client.Ask<RESULT_STAGE_RESULT>(REQUEST_STAGE_RESULT{.stageID = firstStage, .isSuccess = true});
    }
    client.Ask<RESULT_QUEST_GET_REWARD>(dayQuest);
    client.Ask<RESULT_ARENA_SHOP_BUY>(arenaShop);
    const int gold = client.SignIn().clientInfo.gold;

    for (const DateTime stepped : {midnight.AddMinutes(-2), midnight.AddMinutes(20)}) {
      SCOPED_TRACE(stepped.Hour());
      sandbox.SetClock(stepped);
      EXPECT_EQ(client.RefusalOf(freeCharge), ErrorCode::NOT_ENOUGH_CHANGE);
      EXPECT_EQ(client.RefusalOf(hardStage), ErrorCode::NOT_ENOUGH_CHANGE);
      EXPECT_EQ(client.RefusalOf(mine), ErrorCode::NOT_ENOUGH_CHANGE);
      EXPECT_EQ(client.RefusalOf(dayQuest), ErrorCode::QUEST_EXIST_GET_REWARD);
      EXPECT_EQ(client.SignIn().clientInfo.gold, gold);
      // The arena's season, which ended at the midnight, does not end again.
      EXPECT_EQ(client.AskPast<RESULT_ARENA_INFO>(REQUEST_ARENA_INFO{}).endTime.GetDateTime(), midnight.AddDays(1));
    }
    EXPECT_EQ(client.RefusalOf(champion), ErrorCode::NOT_ENOUGH_CHANGE);
    EXPECT_EQ(client.RefusalOf(arenaShop), ErrorCode::USERSHOP_ALREADY_BUY_SLOT);

    sandbox.SetClock(midnight.AddDays(1));
    client.Ask<RESULT_CHARGE_FREE_STAMINA>(freeCharge);
    EXPECT_EQ(client.Ask<RESULT_ENTER_STAGE>(hardStage).stageInfo.todayPlayCount, 1);
    EXPECT_EQ(client.Ask<RESULT_ENTER_MINE>(mine).mineInfo.todayPlayCount, 1);
  }
}

// An entry of the new day whose answer is lost is still of the day that its counts belong to when the clock steps back
// over midnight: taken up at no second play, and its play given back when another entry takes its place.
TEST_F(Days, AnUnheardEntryStaysOfItsDayWhenTheClockStepsBack) {
  const REQUEST_ENTER_MINE mine{.enterStageID = mineID};
  client.Send(REQUEST_SAVE_DECK{.deployHeroUIDs = std::vector{start.clientInfo.deployHeroUIDs[0]}});
  const DateTime midnight(2024, 1, 15);
  sandbox.SetClock(midnight.AddMinutes(10));
  EXPECT_EQ(client.Ask<RESULT_ENTER_MINE>(mine).mineInfo.todayPlayCount, 1);
  client.SignIn();
  sandbox.SetClock(midnight.AddMinutes(-2));
  EXPECT_EQ(client.Ask<RESULT_ENTER_MINE>(mine).mineInfo.todayPlayCount, 1);

  // Lost again, and replaced by a stage: the mine's play comes back.
  client.SignIn();
  client.Ask<RESULT_ENTER_STAGE>(REQUEST_ENTER_STAGE{.enterStageID = firstStage});
  EXPECT_EQ(client.SignIn().Mine.at(mineID).todayPlayCount, 0);
}

}  // namespace
}  // namespace Sandbox
