#include "wire/messages/quests.hpp"

#include "tests/sandbox/sandbox_test.hpp"

namespace Sandbox {
namespace {

class Quests : public SandboxTest<Profile::Starter> {
 protected:
  RESULT_QUEST_UPDATE Report(QuestType type, int id, int amount) {
    return client.Ask<RESULT_QUEST_UPDATE>(
        REQUEST_QUEST_UPDATE{.QuestType = type, .QuestID = id, .AddTargetValue = amount});
  }

  int ProgressAfter(QuestType type, int id, int amount) {
    const auto answer = Report(type, id, amount);
    return (type == QuestType::Day ? answer.ClearDayQuestInfo : answer.ClearAchievementsInfo).at(0).TargetValue;
  }

  static REQUEST_QUEST_GET_REWARD Claim(QuestType type, int id) { return {.QuestType = type, .QuestID = id}; }
};

TEST_F(Quests, ADayQuestPaysOnceADay) {
  constexpr int playFiveStages = 1;
  const auto claim = Claim(QuestType::Day, playFiveStages);
  EXPECT_EQ(ProgressAfter(QuestType::Day, playFiveStages, 4), 4);
  EXPECT_EQ(ProgressAfter(QuestType::Day, playFiveStages, -3), 4);
  EXPECT_EQ(client.RefusalOf(claim), ErrorCode::QUERT_NOT_ATTAINMENT);
  EXPECT_EQ(ProgressAfter(QuestType::Day, playFiveStages, std::numeric_limits<int>::max()), 5);

  client.Ask<RESULT_QUEST_GET_REWARD>(claim);
  sandbox.SetClock(mondayNoon.AddHours(12).AddSeconds(-1));
  EXPECT_EQ(client.RefusalOf(claim), ErrorCode::QUEST_EXIST_GET_REWARD);
  EXPECT_EQ(client.SignIn().clientInfo.gold, start.clientInfo.gold + 2000);

  sandbox.SetClock(mondayNoon.AddHours(12));
  EXPECT_EQ(ProgressAfter(QuestType::Day, playFiveStages, 1), 1);
}

TEST_F(Quests, AChainOpensLinkByLinkAndOutlastsTheDay) {
  EXPECT_EQ(ProgressAfter(QuestType::Achievement, 102, 1), 0);
  EXPECT_EQ(client.RefusalOf(Claim(QuestType::Achievement, 102)), ErrorCode::QUEST_NO_CLEAR_PREVQUEST);
  Report(QuestType::Achievement, 101, 1);
  const auto reward = client.Ask<RESULT_QUEST_GET_REWARD>(Claim(QuestType::Achievement, 101));
  EXPECT_EQ(reward.RewarItemList.at(0).count, start.Item.at(reward.RewarItemList[0].uID).count + 3);

  sandbox.SetClock(mondayNoon.AddDays(2));
  EXPECT_EQ(ProgressAfter(QuestType::Achievement, 102, 1), 1);
  EXPECT_EQ(client.RefusalOf(Claim(QuestType::Achievement, 9999)), ErrorCode::QUEST_EMPTY);
}

TEST_F(Quests, WhatTheServerCanSeeIsNotTakenOnTrust) {
  constexpr int reachLevelFive = 201;
  constexpr int eveningStamina = 11;
  EXPECT_EQ(ProgressAfter(QuestType::Achievement, reachLevelFive, 50), start.clientInfo.accountLevel);
  EXPECT_EQ(ProgressAfter(QuestType::Day, MONTHLY_CARD_QUEST_ID, 1), 0);

  sandbox.SetClock(mondayNoon.AddHours(6));
  EXPECT_EQ(ProgressAfter(QuestType::Day, eveningStamina, 1), 1);
  sandbox.SetClock(mondayNoon.AddHours(8));
  EXPECT_EQ(client.RefusalOf(Claim(QuestType::Day, eveningStamina)), ErrorCode::QUERT_NOT_ATTAINMENT);
}

TEST_F(Quests, FinishedTasksCountTowardsTheDaysBonus) {
  Report(QuestType::Day, 1, 5);
  const QuestInfo bonus = Report(QuestType::Day, 4, 2).ClearDayQuestInfo.at(1);
  EXPECT_EQ(bonus.QuestID, 14);
  EXPECT_EQ(bonus.TargetValue, 2);
}

}  // namespace
}  // namespace Sandbox
