#include "wire/messages/quests.hpp"
#include "lobby/quests/quest_window.hpp"
#include "lobby/tutorial/vyr_tutorial.hpp"
#include "tests/support/lobby_test.hpp"

using Definition::QuestType;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

constexpr int risingStar = 201, fellowship = 401, pathfinder = 101, eveningFeast = 11;

class QuestsTest : public LobbyTest {
 protected:
  // What a sweep now adds to the quest.
  static std::vector<int> Sweep(QuestType type, int questID) {
    GameSocket::instance().ResendPacketList.clear();
    MainScene::instance->CheckQuest();
    std::vector<int> reports;
    for (const auto& request : Requests<MsgStruct::REQUEST_QUEST_UPDATE>()) {
      if (request.QuestType == type && request.QuestID == questID) reports.push_back(request.AddTargetValue);
    }
    return reports;
  }

  std::vector<std::string> ListedAchievements() {
    RunSeconds(1.1f);
    QuestWindow::instance->ShowUI(QuestWindow::TapType::Achievements);
    std::vector<std::string> titles;
    for (const auto& row : QuestWindow::instance->node().GetAllBelow<QuestItemBox>()) {
      titles.push_back(row->node().Find<Label>("UI/Contents/Title")->text());
    }
    return titles;
  }

  static Ref<VyrTutorial> StartTutorialAt(int step, int index) {
    const auto runner = Instantiate(Template{"VyrTutorial"})->Get<VyrTutorial>();
    runner->Init(step, index);
    return runner;
  }
};

}  // namespace

TEST_F(QuestsTest, TheSweepReportsWhatTheRecordsLack) {
  player().clientInfo.accountLevel = 10;
  player().achievementMap[risingStar] = {.QuestID = risingStar, .TargetValue = 3};
  EXPECT_THAT(Sweep(QuestType::Achievement, risingStar), ElementsAre(7));
  EXPECT_THAT(Sweep(QuestType::Achievement, risingStar + 1), ElementsAre());

  player().achievementMap[risingStar].IsReward = 1;
  EXPECT_THAT(Sweep(QuestType::Achievement, risingStar), ElementsAre());
  EXPECT_THAT(Sweep(QuestType::Achievement, risingStar + 1), ElementsAre(10));

  OwnHero(4, 10003);
  OwnHero(5, 10005);
  EXPECT_THAT(Sweep(QuestType::Achievement, fellowship), ElementsAre(5));
}

TEST_F(QuestsTest, FreeStaminaCountsOnlyInItsHours) {
  player().clientInfo.accountLevel = 10;
  clockStart += TimeSpan(19, 59, 0) - ServerMessage::Now().TimeOfDay();
  EXPECT_THAT(Sweep(QuestType::Day, eveningFeast), ElementsAre(1));

  player().dayQuestMap[eveningFeast].TargetValue = 1;
  clockStart += TimeSpan::FromMinutes(1);
  EXPECT_THAT(Sweep(QuestType::Day, eveningFeast), ElementsAre());
  EXPECT_EQ(player().dayQuestMap[eveningFeast].TargetValue, 0);
}

TEST_F(QuestsTest, AChainShowsItsDueLinkAndKeepsItsLast) {
  EXPECT_THAT(ListedAchievements(), AllOf(Contains("Pathfinder I"), Not(Contains("Pathfinder II"))));
  player().achievementMap[pathfinder].IsReward = 1;
  EXPECT_THAT(ListedAchievements(), AllOf(Contains("Pathfinder II"), Not(Contains("Pathfinder I"))));
  for (int link = 1; link < 4; ++link) player().achievementMap[pathfinder + link].IsReward = 1;
  EXPECT_THAT(ListedAchievements(), AllOf(Contains("Pathfinder IV"), Not(Contains("Pathfinder III"))));
}

TEST_F(QuestsTest, TheTutorialEndsRatherThanGetStuck) {
  const std::pair<int, int> starts[] = {
      {100, 0}, {77, 0}, {1, 12345}, {1, 270}, {1, 1050}};  // the last two need a battle
  for (const auto& [step, index] : starts) {
    const auto runner = StartTutorialAt(step, index);
    RunFrames(2);
    EXPECT_FALSE(runner) << step << " " << index;
  }
}

TEST_F(QuestsTest, AHighlightWithoutItsTargetIsPassedOverAndASecondRunnerGivesWay) {
  const auto runner = StartTutorialAt(1, 140);
  EXPECT_EQ(runner->currentIndex, 150);
  const auto second = StartTutorialAt(1, 120);
  RunFrames();
  EXPECT_FALSE(second);
  EXPECT_EQ(TutorialRunner::instance, runner);
}

TEST_F(QuestsTest, TheTutorialSparesWeakHeroesOnlyInItsBattles) {
  const auto runner = StartTutorialAt(1, 120);
  context().mode = Definition::Mode::Survival;
  runner->currentIndex = 1450;
  EXPECT_TRUE(runner->IsDodge(leon, 0.19f));
  EXPECT_FALSE(runner->IsDodge(leon, 0.2f));
  EXPECT_FALSE(runner->IsDodge(99, 0.1f));
  runner->currentIndex = 1451;
  EXPECT_FALSE(runner->IsDodge(leon, 0.1f));
}
