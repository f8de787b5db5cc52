#include "wire/messages/modes.hpp"

#include "tests/sandbox/sandbox_test.hpp"
#include "wire/messages/decks.hpp"
#include "wire/messages/stages.hpp"

namespace Sandbox {
namespace {

using Modes = SandboxTest<Profile::Veteran>;

TEST_F(Modes, ARaidIsOpenedByItsStageAndEnteredOnce) {
  const REQUEST_ENTER_BOSS_RAID enter{.BossRaidID = 1};
  EXPECT_EQ(client.RefusalOf(enter), ErrorCode::NOT_HAVE_BOSS);
  const int stamina = client.Ask<RESULT_ENTER_STAGE>(REQUEST_ENTER_STAGE{.enterStageID = 31010}).Stamina;
  client.Ask<RESULT_STAGE_RESULT>(REQUEST_STAGE_RESULT{.stageID = 31010, .isSuccess = true});

  EXPECT_EQ(client.Ask<RESULT_ENTER_BOSS_RAID>(enter).Stamina, stamina);
  const auto result = client.Ask<RESULT_END_RAID_GAME>(REQUEST_END_RAID_GAME{.isWin = true});
  EXPECT_EQ(client.RefusalOf(enter), ErrorCode::NOT_HAVE_BOSS);

  const auto after = client.SignIn();
  EXPECT_EQ(after.clientInfo.stamina, stamina - 10);
  EXPECT_EQ(after.BossRaid.at(1).PlayCount, 1);
  EXPECT_TRUE(after.Rune.contains(result.finalRewardRuneInfo.uid));
}

TEST_F(Modes, AMineTakesWarriorsTwiceADayAndPaysNoMoreThanItHeld) {
  const REQUEST_ENTER_MINE enter{.enterStageID = 5};
  EXPECT_EQ(client.RefusalOf(enter), ErrorCode::HERO_NOT_VALID_UID);
  client.Send(REQUEST_SAVE_DECK{.deployHeroUIDs = std::vector{start.clientInfo.deployHeroUIDs[0]}});

  const auto minerals = client.Ask<RESULT_ENTER_MINE>(enter).mineralList;
  const auto result = client.Ask<RESULT_MINE_END>(
      REQUEST_MINE_END{.stageID = 5, .isSuccess = true, .getCrystal = -5, .getMineral = 999, .getEnchantStone = 1});
  EXPECT_EQ(minerals.size(), 16);
  EXPECT_EQ(result.getMineralInfo.count,
            std::ranges::count(minerals, MineralDropItemType::Mineral, &Mineral::dropItem));
  EXPECT_EQ(result.getEnchantStoneInfo.count, 1);
  EXPECT_EQ(result.finalCrystal, start.clientInfo.crystal);

  client.Ask<RESULT_ENTER_MINE>(enter);
  EXPECT_EQ(client.RefusalOf(enter), ErrorCode::NOT_ENOUGH_CHANGE);
  sandbox.SetClock(mondayNoon.AddDays(1));
  EXPECT_EQ(client.Ask<RESULT_ENTER_MINE>(enter).mineInfo.todayPlayCount, 1);
}

TEST_F(Modes, WaveDefenceOpensStageByStageOnAStaminaOfItsOwn) {
  EXPECT_EQ(client.RefusalOf(REQUEST_ENTER_DEFENDER{.stageID = 2}), ErrorCode::ACCOUNT_RESTRICTED_CONTENT);
  client.Ask<RESULT_ENTER_DEFENDER>(REQUEST_ENTER_DEFENDER{.stageID = 1});
  EXPECT_EQ(client.Ask<RESULT_END_DEFENDER>(REQUEST_END_DEFENDER{.getGold = 999'999}).getGold, 1500);
  client.Ask<RESULT_ENTER_DEFENDER>(REQUEST_ENTER_DEFENDER{.stageID = 1});
  EXPECT_EQ(client.Ask<RESULT_END_DEFENDER>(REQUEST_END_DEFENDER{.isWin = true, .getGold = 40}).getGold, 1540);

  const REQUEST_ENTER_DEFENDER next{.stageID = 2};
  for (const int left : {2, 1, 0}) EXPECT_EQ(client.Ask<RESULT_ENTER_DEFENDER>(next).Stamina, left);
  EXPECT_EQ(client.RefusalOf(next), ErrorCode::ACCOUNT_NOT_ENOUGH_STAMINA);
  sandbox.SetClock(mondayNoon.AddMinutes(25));
  EXPECT_EQ(client.Ask<RESULT_ENTER_DEFENDER>(next).Stamina, 1);
}

TEST_F(Modes, OnlyTodaysChampionCanBeFoughtUntilBeatenTwice) {
  EXPECT_EQ(client.RefusalOf(REQUEST_ENTER_DEFENDING_CHAMPION{.dayOfWeek = 2}), ErrorCode::INVALID_TIME);
  const REQUEST_ENTER_DEFENDING_CHAMPION enter{.dayOfWeek = 1};
  for (const bool isWin : {true, false, true}) {
    client.Ask<RESULT_ENTER_DEFENDING_CHAMPION>(enter);
    const auto result = client.Ask<RESULT_END_DEFENDING_CHAMPION>(REQUEST_END_DEFENDING_CHAMPION{.isWin = isWin});
    EXPECT_EQ(result.getGold, isWin ? 1700 : 0);
  }
  EXPECT_EQ(client.RefusalOf(enter), ErrorCode::NOT_ENOUGH_CHANGE);
  sandbox.SetClock(mondayNoon.AddDays(7));
  EXPECT_EQ(client.Ask<RESULT_ENTER_DEFENDING_CHAMPION>(enter).defendingChampionInfo.SuccessCount, 0);
}

TEST_F(Modes, SurvivalHasThreeNamedRivalsOneContinueAndPaysByRank) {
  EXPECT_EQ(client.RefusalOf(REQUEST_CONTINUE_SURVIVAL{}), ErrorCode::NO_PLAYING_CONTENTS);
  const auto run =
      client.Ask<RESULT_ENTER_SURVIVAL>(REQUEST_ENTER_SURVIVAL{.enterHeroUID = start.clientInfo.deployHeroUIDs[0]});
  EXPECT_EQ(run.heroInfoMap.size(), 3);
  for (const auto& [uid, hero] : run.heroInfoMap) {
    EXPECT_TRUE(run.userNameMap.contains(uid));
    EXPECT_TRUE(run.itemInfoMap.contains(hero.equipedItemUIDs[0]));
  }

  EXPECT_EQ(client.Ask<RESULT_CONTINUE_SURVIVAL>(REQUEST_CONTINUE_SURVIVAL{}).remainCrystal,
            start.clientInfo.crystal - 20);
  EXPECT_EQ(client.RefusalOf(REQUEST_CONTINUE_SURVIVAL{}), ErrorCode::NOT_ENOUGH_CHANGE);

  constexpr int entries = 34;
  std::vector<int32_t> everySoulStoneTwice;
  everySoulStoneTwice.reserve(entries);
  for (int index = 0; index < entries; ++index) everySoulStoneTwice.push_back(25001 + index / 2);
  const auto result = client.Ask<RESULT_END_SURVIVAL>(
      REQUEST_END_SURVIVAL{.isWin = true, .rank = 2, .getSoulList = everySoulStoneTwice});
  EXPECT_EQ(result.remainGold, start.clientInfo.gold + result.rewardGold / 2);
  EXPECT_EQ(result.finalRewardItemList.size(), run.getableHeroUIDList.size());
}

}  // namespace
}  // namespace Sandbox
