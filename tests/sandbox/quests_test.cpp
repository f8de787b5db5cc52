/*
 * Plays stages, buys and upgrades as a client would, then checks how far the quests have moved and
 * what they pay. Progress comes either from what the server carries out itself or from the
 * client's reports, and the tests pin down which of the two counts for which quest. Day quests
 * depend on the sandbox clock, which tests move forward from mondayNoon.
 */
#include "wire/messages/quests.hpp"

#include "tests/sandbox/sandbox_test.hpp"
#include "wire/messages/heroes.hpp"
#include "wire/messages/shops.hpp"
#include "wire/messages/stages.hpp"

namespace Sandbox {
namespace {

RESULT_QUEST_UPDATE Report(TestClient& client, QuestType type, int id, int amount) {
  return client.Ask<RESULT_QUEST_UPDATE>(
      REQUEST_QUEST_UPDATE{.QuestType = type, .QuestID = id, .AddTargetValue = amount});
}

// An amount of 0 reads the progress without adding to it. The reported quest is expected first in
// its list, and at throws if the list is empty.
int ProgressAfter(TestClient& client, QuestType type, int id, int amount) {
  const auto answer = Report(client, type, id, amount);
  return (type == QuestType::Day ? answer.ClearDayQuestInfo : answer.ClearAchievementsInfo).at(0).TargetValue;
}

class Quests : public SandboxTest<Profile::Starter> {
 protected:
  // The member hides the free function of the same name, so the call must be qualified. The free
  // ones remain for VeteranQuests, which has no such members.
  RESULT_QUEST_UPDATE Report(QuestType type, int id, int amount) { return Sandbox::Report(client, type, id, amount); }
  int ProgressAfter(QuestType type, int id, int amount) { return Sandbox::ProgressAfter(client, type, id, amount); }

  static REQUEST_QUEST_GET_REWARD Claim(QuestType type, int id) { return {.QuestType = type, .QuestID = id}; }

  void ClearFirstStage() {
    // Entering comes before the result, as in a real play, and each call counts as one cleared
    // stage.
    client.Ask<RESULT_ENTER_STAGE>(REQUEST_ENTER_STAGE{.enterStageID = firstStage});
    client.Ask<RESULT_STAGE_RESULT>(REQUEST_STAGE_RESULT{.stageID = firstStage, .isSuccess = true});
  }

  // As the next sign-in lists it.
  int SignedInProgress(int dayQuestID) {
    const auto records = client.SignIn().dayQuestList;
    const auto record = std::ranges::find(records, dayQuestID, &QuestInfo::QuestID);
    // An unlisted quest gives -1, which cannot be confused with a listed one at 0.
    return record == records.end() ? -1 : record->TargetValue;
  }

  static constexpr int firstStage = 31001;
  static constexpr int playFiveStages = 1, dailyDrill = 5, secondWind = 7, goodDaysWork = 14;
};
using VeteranQuests = SandboxTest<Profile::Veteran>;

TEST_F(Quests, ADayQuestPaysOnceADay) {
  const auto claim = Claim(QuestType::Day, playFiveStages);
  for (int play = 0; play < 4; ++play) ClearFirstStage();
  EXPECT_EQ(ProgressAfter(QuestType::Day, playFiveStages, 0), 4);
  EXPECT_EQ(client.RefusalOf(claim), ErrorCode::QUERT_NOT_ATTAINMENT);
  ClearFirstStage();
  ClearFirstStage();
  // Six plays have been made, but progress stops at the target of 5.
  EXPECT_EQ(ProgressAfter(QuestType::Day, playFiveStages, 0), 5);

  const int gold = client.SignIn().clientInfo.gold;
  client.Ask<RESULT_QUEST_GET_REWARD>(claim);
  // One second before midnight it is still the same day, so a second claim is refused and the gold
  // has risen by 2000 just once. At midnight the count begins again, and one play gives 1.
  sandbox.SetClock(mondayNoon.AddHours(12).AddSeconds(-1));
  EXPECT_EQ(client.RefusalOf(claim), ErrorCode::QUEST_EXIST_GET_REWARD);
  EXPECT_EQ(client.SignIn().clientInfo.gold, gold + 2000);

  sandbox.SetClock(mondayNoon.AddHours(12));
  ClearFirstStage();
  EXPECT_EQ(ProgressAfter(QuestType::Day, playFiveStages, 0), 1);
}

// Their answers may be lost on the way, and the client's own report of them may come twice.
TEST_F(Quests, WhatTheServerCarriesOutItCountsItselfAndOnce) {
  const int64_t leon = start.clientInfo.deployHeroUIDs[0];
  const auto upgrade = [&](int skill) {
    client.Ask<RESULT_HERO_SKILL_UPGRADE>(REQUEST_HERO_SKILL_UPGRADE{.heroUID = leon, .skillIndex = skill});
  };
  client.Ask<RESULT_BUY_STAMINA>(REQUEST_BUY_STAMINA{});
  upgrade(1);
  EXPECT_EQ(SignedInProgress(secondWind), 1);
  EXPECT_EQ(SignedInProgress(dailyDrill), 1);
  // The upgrade has already been counted, so neither this report nor its repeat adds to it.
  EXPECT_EQ(ProgressAfter(QuestType::Day, dailyDrill, 1), 1);
  EXPECT_EQ(ProgressAfter(QuestType::Day, dailyDrill, 1), 1);
  EXPECT_EQ(ProgressAfter(QuestType::Achievement, 101, 1), 0);

  upgrade(2);
  EXPECT_EQ(SignedInProgress(dailyDrill), 2);
  EXPECT_EQ(SignedInProgress(goodDaysWork), 2);
}

// What happens in battle only the client can tell.
TEST_F(VeteranQuests, AReportOfWhatOnlyTheClientSeesCountsWithinTheTarget) {
  constexpr int gravekeeper = 901;
  EXPECT_EQ(ProgressAfter(client, QuestType::Achievement, gravekeeper, 4), 4);
  EXPECT_EQ(ProgressAfter(client, QuestType::Achievement, gravekeeper, -3), 4);
  // Adding this to the 4 already counted would overflow an int, so the sum has to be bounded
  // before it is stored. It ends at the target of 20.
  EXPECT_EQ(ProgressAfter(client, QuestType::Achievement, gravekeeper, std::numeric_limits<int>::max()), 20);
}

TEST_F(Quests, AChainOpensLinkByLinkAndOutlastsTheDay) {
  EXPECT_EQ(ProgressAfter(QuestType::Achievement, 102, 1), 0);
  EXPECT_EQ(client.RefusalOf(Claim(QuestType::Achievement, 102)), ErrorCode::QUEST_NO_CLEAR_PREVQUEST);
  ClearFirstStage();
  const auto reward = client.Ask<RESULT_QUEST_GET_REWARD>(Claim(QuestType::Achievement, 101));
  // The answer gives the total now held, not the amount added, so it is compared with the count at
  // sign-in plus 3.
  EXPECT_EQ(reward.RewarItemList.at(0).count, start.Item.at(reward.RewarItemList[0].uID).count + 3);

  sandbox.SetClock(mondayNoon.AddDays(2));
  ClearFirstStage();
  // Two stages have been cleared by now, but the first came before the reward of 101 was claimed
  // and does not count here.
  EXPECT_EQ(ProgressAfter(QuestType::Achievement, 102, 0), 1);
  EXPECT_EQ(client.RefusalOf(Claim(QuestType::Achievement, 9999)), ErrorCode::QUEST_EMPTY);
}

TEST_F(Quests, WhatTheServerCanSeeIsNotTakenOnTrust) {
  constexpr int reachLevelFive = 201;
  constexpr int eveningStamina = 11;
  // The report claims 50, yet the answer is the account's real level.
  EXPECT_EQ(ProgressAfter(QuestType::Achievement, reachLevelFive, 50), start.clientInfo.accountLevel);
  EXPECT_EQ(ProgressAfter(QuestType::Day, MONTHLY_CARD_QUEST_ID, 1), 0);

  sandbox.SetClock(mondayNoon.AddHours(6));
  EXPECT_EQ(ProgressAfter(QuestType::Day, eveningStamina, 1), 1);
  sandbox.SetClock(mondayNoon.AddHours(8));
  // The progress of 1 was reached two hours earlier, but the hour is checked again when the reward
  // is claimed.
  EXPECT_EQ(client.RefusalOf(Claim(QuestType::Day, eveningStamina)), ErrorCode::QUERT_NOT_ATTAINMENT);
}

TEST_F(Quests, FinishedTasksCountTowardsTheDaysBonus) {
  for (int play = 0; play < 5; ++play) ClearFirstStage();
  client.Ask<RESULT_BUY_STAMINA>(REQUEST_BUY_STAMINA{});
  // Five plays finish one quest and the stamina purchase another, which makes 2. The bonus follows
  // the reported quest in the list, hence the second entry.
  const QuestInfo bonus = Report(QuestType::Day, secondWind, 1).ClearDayQuestInfo.at(1);
  EXPECT_EQ(bonus.QuestID, goodDaysWork);
  EXPECT_EQ(bonus.TargetValue, 2);
}

}  // namespace
}  // namespace Sandbox
