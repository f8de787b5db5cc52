/*
 * Plays stages through a test client's requests and compares the answers with the state that a
 * later sign-in or the Player itself shows. Enter opens a battle and Clear also reports its
 * victory, since a result without an open battle is refused; start serves as the baseline for what
 * a test gains or spends. Where a test needs a special state, sandbox.EditPlayer changes the
 * player directly, and sandbox.SetClock moves the time on which recharging, weekday stages and
 * daily counts depend.
 */
#include "wire/messages/stages.hpp"

#include "sandbox/dispatcher.hpp"
#include "tests/sandbox/sandbox_test.hpp"
#include "wire/messages/decks.hpp"
#include "wire/messages/mail.hpp"

namespace Sandbox {
namespace {

using Stages = SandboxTest<Profile::Starter>;
using VeteranStages = SandboxTest<Profile::Veteran>;

constexpr int firstStage = 31001;
constexpr int firstHardStage = 32001;

RESULT_ENTER_STAGE Enter(TestClient& client, int stageID) {
  return client.Ask<RESULT_ENTER_STAGE>(REQUEST_ENTER_STAGE{.enterStageID = stageID});
}

RESULT_STAGE_RESULT Clear(TestClient& client, int stageID, std::vector<bool> stars = {}) {
  Enter(client, stageID);
  return client.Ask<RESULT_STAGE_RESULT>(
      REQUEST_STAGE_RESULT{.stageID = stageID, .isSuccess = true, .isCompleteQuests = stars});
}

TEST_F(Stages, AClearPaysWhatItsAnswerSaysAndOpensTheNextStage) {
  EXPECT_EQ(client.RefusalOf(REQUEST_ENTER_STAGE{.enterStageID = firstStage + 1}),
            ErrorCode::ACCOUNT_RESTRICTED_CONTENT);
  const auto result = Clear(client, firstStage);
  EXPECT_TRUE(result.isFirstClear);
  // Clear's own report has ended the battle, so the same victory cannot be paid twice.
  EXPECT_EQ(client.RefusalOf(REQUEST_STAGE_RESULT{.stageID = firstStage, .isSuccess = true}),
            ErrorCode::NO_PLAYING_CONTENTS);

  const auto after = client.SignIn();
  EXPECT_EQ(after.clientInfo.stamina, start.clientInfo.stamina - 6);
  EXPECT_GT(result.getGold, 0);
  EXPECT_EQ(after.clientInfo.gold, start.clientInfo.gold + result.getGold);
  EXPECT_EQ(after.clientInfo.accountExp, result.accountGetExp);
  for (int64_t uid : after.clientInfo.deployHeroUIDs) EXPECT_EQ(after.Hero.at(uid).exp, result.heroGetExp);
  for (const ItemInfo& item : {result.finalStageRewardItemInfo, result.finalFirstClearItemInfo}) {
    EXPECT_EQ(after.Item.at(item.uID).count, item.count);
  }
  EXPECT_GT(Enter(client, firstStage + 1).hpWeight, 1);
}

TEST_F(Stages, StarsAddUpAndPayOnce) {
  // The stars of separate clears are joined: {1, 0, 1} leaves the second open, {0, 1} fills it,
  // and the full set is paid once. A fourth star in the list brings nothing more.
  EXPECT_FALSE(Clear(client, firstStage, {true, false, true}).isGetStageQuestReward);
  const auto second = Clear(client, firstStage, {false, true});
  EXPECT_TRUE(second.isGetStageQuestReward);
  EXPECT_FALSE(second.isFirstClear);
  EXPECT_EQ(second.finalFirstClearItemInfo.uID, 0);
  EXPECT_FALSE(Clear(client, firstStage, {true, true, true, true}).isGetStageQuestReward);
  EXPECT_EQ(client.SignIn().clientInfo.crystal, start.clientInfo.crystal + 10);
}

TEST_F(Stages, ADefeatGivesOnlyAShareOfTheExperience) {
  const int fullExp = Clear(client, firstStage).heroGetExp;
  // The share is held between 0 and 1: a quarter is cut down to a whole number, 1e9 counts as 1,
  // and -1 as 0. NaN has a case of its own because comparisons with it are false, so it can slip
  // through a range check.
  for (const auto& [share, exp] : {std::pair{0.25f, fullExp / 4}, {1e9f, fullExp}, {-1.0f, 0}, {NAN, 0}}) {
    Enter(client, firstStage);
    // isSuccess keeps its default, which counts as a defeat, so the three claimed stars must not
    // be paid.
    const auto result = client.Ask<RESULT_STAGE_RESULT>(
        REQUEST_STAGE_RESULT{.stageID = firstStage, .isCompleteQuests = {true, true, true}, .failExp = share});
    EXPECT_EQ(result.heroGetExp, exp);
    EXPECT_EQ(result.getGold, 0);
    EXPECT_FALSE(result.isGetStageQuestReward);
  }
}

TEST_F(Stages, StaminaRechargesInWholePeriodsUpToItsCap) {
  sandbox.EditPlayer([](Player& player) { player.clientInfo.stamina = 4; });
  // An entry costs 6, so 4 must grow by 2. That point is reached at 720 seconds; one second
  // earlier the entry is still refused and leaves no stage record.
  sandbox.SetClock(mondayNoon.AddSeconds(719));
  EXPECT_EQ(client.RefusalOf(REQUEST_ENTER_STAGE{.enterStageID = firstStage}), ErrorCode::ACCOUNT_NOT_ENOUGH_STAMINA);
  EXPECT_FALSE(client.SignIn().Stage.contains(firstStage));

  sandbox.SetClock(mondayNoon.AddSeconds(1000));
  const auto entry = Enter(client, firstStage);
  EXPECT_EQ(entry.Stamina, 0);
  // The 280 seconds past 720 are not lost: the stamp stays at the end of the last whole period, so
  // they count towards the next.
  EXPECT_EQ(entry.RefreshStaminaTime.GetDateTime(), mondayNoon.AddSeconds(720));
  // A battle left unended would be given back at the sign-in of a later day, on top of the full bar.
  client.Ask<RESULT_STAGE_RESULT>(REQUEST_STAGE_RESULT{.stageID = firstStage});

  sandbox.SetClock(mondayNoon.AddDays(3));
  EXPECT_EQ(client.SignIn().clientInfo.stamina, start.clientInfo.stamina);
}

TEST_F(Stages, LevelsCarryOverAndHeroesStopAtTheAccountsCap) {
  sandbox.EditPlayer([](Player& player) {
    player.clientInfo.stamina = 0;
    // The player starts at level 3: the first amount completes that level, the second completes
    // level 4, and 7 is left over on level 5.
    player.AddAccountExp(player.LevelRow().exp + player.tables.AccountLevelAttributeMap(4).exp + 7);
    EXPECT_EQ(player.clientInfo.accountLevel, 5);
    EXPECT_EQ(player.clientInfo.accountExp, 7);
    EXPECT_EQ(player.clientInfo.stamina, player.LevelRow().maxStamina);

    HeroInfo& hero = player.Hero(player.clientInfo.deployHeroUIDs[0]);
    // The largest int would overflow a plain sum with any experience already held. At the cap the
    // hero keeps that level's full bar instead of the surplus.
    player.AddHeroExp(hero, std::numeric_limits<int>::max());
    EXPECT_EQ(hero.lv, player.LevelRow().maxHeroLevel);
    EXPECT_EQ(hero.exp, player.tables.HeroLevelAttributeMap(hero.lv).exp);
  });
}

TEST_F(Stages, DecksHoldOwnHeroesWhoMeetTheDaysCondition) {
  const int64_t warrior = start.clientInfo.deployHeroUIDs[0];
  const std::pair<std::vector<int64_t>, ErrorCode> faults[] = {{{0, 0, 0}, ErrorCode::HERO_NOT_VALID_DEPLOY_COUNT},
                                                               {{warrior, warrior}, ErrorCode::HERO_DEPLOY_OVERAY},
                                                               {{1'000'000}, ErrorCode::HERO_NOT_VALID_UID}};
  for (const auto& [deck, error] : faults)
    EXPECT_EQ(client.RefusalOf(REQUEST_SAVE_DECK{.deployHeroUIDs = deck}), error);

  const REQUEST_ENTER_STAGE tuesdayForWarriors{.enterStageID = 34002};
  EXPECT_EQ(client.RefusalOf(tuesdayForWarriors), ErrorCode::INVALID_TIME);
  sandbox.SetClock(mondayNoon.AddDays(1));
  // The day is right now, but the deck still in use breaks the stage's hero condition; a deck of
  // the warrior alone, with empty slots around him, meets it.
  EXPECT_EQ(client.RefusalOf(tuesdayForWarriors), ErrorCode::HERO_NOT_VALID_UID);
  client.Send(REQUEST_SAVE_DECK{.deployHeroUIDs = {0, warrior, 0}});
  EXPECT_EQ(client.Ask<RESULT_ENTER_STAGE>(tuesdayForWarriors).stageInfo.todayPlayCount, 1);
}

TEST_F(Stages, ASweepNeedsTheStarsAndReportsEachStackOnce) {
  const REQUEST_USE_RAID_TICKET sweep{.stageID = firstStage, .useTicketCount = 5};
  EXPECT_EQ(client.RefusalOf(sweep), ErrorCode::ACCOUNT_RESTRICTED_CONTENT);
  const int gold = Clear(client, firstStage, {true, true, true}).getGold;
  EXPECT_EQ(client.RefusalOf(REQUEST_USE_RAID_TICKET{.stageID = firstStage, .useTicketCount = -1}),
            ErrorCode::ITEM_NOT_ENOUGH_AMOUNT);

  auto items = client.SignIn().Item;
  const auto result = client.Ask<RESULT_USE_RAID_TICKET>(sweep);
  EXPECT_EQ(result.getGold, 5 * gold);
  EXPECT_EQ(result.thisTimeStageRewardItemInfoList.size(), 5u);
  // Reported stacks hold totals, so they overwrite the earlier snapshot rather than add to it.
  for (const ItemInfo& item : result.finalStageRewardItemInfoList) items[item.uID] = item;

  const auto after = client.SignIn();
  EXPECT_EQ(after.clientInfo.stamina, result.remainStamina);
  // The sizes are compared first, because items[uid] in the loop would insert any stack that the
  // answer left out.
  EXPECT_EQ(after.Item.size(), items.size());
  for (const auto& [uid, item] : after.Item) EXPECT_EQ(items[uid].count, item.count);
}

TEST_F(Stages, EquipmentThatAFullBagCannotHoldComesByMail) {
  sandbox.EditPlayer([](Player& player) {
    while (CountOf(player.items) < ITEM_MAX_OWN_COUNT) player.AddItem(21101, 1);
  });
  Enter(client, firstStage);
  // Sent without waiting for its answer, so that the loop can read the mail frames that come
  // before it; the first frame of another protocol ends the loop.
  client.Send(REQUEST_STAGE_RESULT{.stageID = firstStage, .isSuccess = true});
  std::vector<int> mailed;
  for (Nexo::buffer frame = client.NextFrame(); ProtocolOf(frame) == Protocol::SEND_MAIL; frame = client.NextFrame()) {
    const MailInfo mail = frame.extract<SEND_MAIL>().mailInfo;
    std::ranges::copy(mail.rewardID, std::back_inserter(mailed));
  }
  sandbox.EditPlayer([&](Player& player) {
    const StageAttribute& stage = player.tables.StageAttributeMap(firstStage);
    EXPECT_THAT(mailed, testing::Contains(stage.firstClearDropItem)) << "the first clear's gift waits in the mailbox";
  });
}

TEST_F(VeteranStages, DailyPlaysRunOutCanBeBoughtAndReturnAtMidnight) {
  const REQUEST_USE_RAID_TICKET sweep{.stageID = firstHardStage, .useTicketCount = 3};
  const REQUEST_RESET_STAGE reset{.stageID = firstHardStage};
  client.Ask<RESULT_USE_RAID_TICKET>(sweep);
  EXPECT_EQ(client.RefusalOf(REQUEST_ENTER_STAGE{.enterStageID = firstHardStage}), ErrorCode::NOT_ENOUGH_CHANGE);

  EXPECT_EQ(client.Ask<RESULT_RESET_STAGE>(reset).remainCrystal, start.clientInfo.crystal - 10);
  // The second reset costs 20 after the first's 10, and a third on the same day is refused.
  EXPECT_EQ(client.Ask<RESULT_RESET_STAGE>(reset).remainCrystal, start.clientInfo.crystal - 30);
  client.Ask<RESULT_USE_RAID_TICKET>(sweep);
  EXPECT_EQ(client.RefusalOf(reset), ErrorCode::NOT_ENOUGH_CHANGE);

  // Noon plus 12 hours is the first moment of the new day: the counts restart, and the 1 is this
  // entry itself.
  sandbox.SetClock(mondayNoon.AddHours(12));
  const StageInfo record = Enter(client, firstHardStage).stageInfo;
  EXPECT_EQ(record.todayPlayCount, 1);
  EXPECT_EQ(record.todayResetCount, 0);
}

TEST_F(VeteranStages, TheLastStageOfAnAreaOpensItsRaid) { EXPECT_EQ(Clear(client, 31020).openRaidID, 2); }

}  // namespace
}  // namespace Sandbox
