/*
 * Checks the lobby's quest sweep, quest window, daily reset and tutorial runner against
 * hand-written player records and a movable server clock. A test writes records and the time
 * first, then triggers a sweep or opens the window, and reads back the parked requests or the row
 * labels. Answers, refusals and a fresh sign-in are played in by hand, so the tests can look at
 * the moments before and after them. The window, the player's records, the clock and the socket's
 * resend list are shared state, so the order of writing, opening and serving matters.
 */
#include "wire/messages/quests.hpp"
#include "base/format.hpp"
#include "lobby/quests/quest_window.hpp"
#include "lobby/tutorial/vyr_tutorial.hpp"
#include "net/lobby_signals.hpp"
#include "net/pushes.hpp"
#include "net/requests/quests.hpp"
#include "tests/support/lobby_test.hpp"
#include "ui/player/game_day.hpp"

using Definition::QuestType;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

// The achievement IDs start chains: the next link has the following number, so risingStar + 1 is
// the link after risingStar and pathfinder + 3 is the fourth Pathfinder.
constexpr int risingStar = 201, fellowship = 401, pathfinder = 101, eveningFeast = 11;
constexpr int onTheRoad = 1, secondWind = 7, monthlyCard = 8, vipSupplies = 9;

class QuestsTest : public LobbyTest {
 protected:
  // What a sweep now adds to the quest.
  static std::vector<int> Sweep(QuestType type, int questID) {
    // Reports still parked from an earlier sweep would otherwise be counted along with those of
    // this one.
    GameSocket::instance().ResendPacketList.clear();
    MainScene::instance->CheckQuest();
    std::vector<int> reports;
    for (const auto& request : Requests<MsgStruct::REQUEST_QUEST_UPDATE>()) {
      // AddTargetValue is an increase, not a total. An empty result means that the sweep had
      // nothing to report, and a quest reported twice would show up as two entries.
      if (request.QuestType == type && request.QuestID == questID) reports.push_back(request.AddTargetValue);
    }
    return reports;
  }

  std::vector<std::string> ListedAchievements() {
    // A little over a second lets the pause between sweeps run out, so that opening the window may
    // sweep again.
    RunSeconds(1.1f);
    QuestWindow::instance->ShowUI(QuestWindow::TapType::Achievements);
    std::vector<std::string> titles;
    for (const auto& row : QuestWindow::instance->node().GetAllBelow<QuestItemBox>()) {
      titles.push_back(row->node().Find<Label>("UI/Contents/Title")->text());
    }
    return titles;
  }

  std::vector<std::string> ListedDayQuests() {
    RunSeconds(1.1f);
    // Passing the tab by name keeps the window from choosing one itself, as it does for
    // TapType::None.
    QuestWindow::instance->ShowUI(QuestWindow::TapType::Day);
    return Rows();
  }

  // Each shown row in list order: its title, count, and button label or "wait" for the waiting note.
  static std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const auto& row : QuestWindow::instance->node().GetAllBelow<QuestItemBox>()) {
      const Node& ui = *row->node().Find("UI");
      const std::string action =
          ui.Find("TextHold")->IsSelfShown() ? "wait" : ui.Find<Label>("BtnComplet/Text")->text();
      // The three parts are joined by single spaces, so a row with an empty count has two spaces
      // before its action, as in "Second Wind  Go".
      rows.push_back(Format("{0} {1} {2}", ui.Find<Label>("Contents/Title")->text(),
                            ui.Find<Label>("Contents/Count")->text(), action));
    }
    return rows;
  }

  // Gives an empty Ref when no row has the title. That makes it usable as a check for presence,
  // but a press through it needs a listed row.
  static Ref<QuestItemBox> Row(std::string_view title) {
    for (const auto& row : QuestWindow::instance->node().GetAllBelow<QuestItemBox>()) {
      if (row->node().Find<Label>("UI/Contents/Title")->text() == title) return row;
    }
    return {};
  }

  // Counts the reports that still wait for an answer: each one served lowers the number by one.
  static int QuestReports() { return CountOf(Requests<MsgStruct::REQUEST_QUEST_UPDATE>()); }

  // On a day whose quests were already reset.
  void SetServerHour(int hour, int minute = 0) {
    // Moves the clock by the gap between the wanted and the present time of day, so the date stays
    // the same. At 10:00, asking for 17:00 adds seven hours; at 20:00 it takes three away.
    clockStart += TimeSpan(hour, minute, 0) - ServerMessage::Now().TimeOfDay();
    player().clientInfo.lastDayQuestResetTime = GlobalMethod::GetNowTime();
  }

  // The Ref turns false once the runner has ended, which is how the tests see that it is gone.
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
  // Level 10 against a recorded 3 leaves 7 to report.
  EXPECT_THAT(Sweep(QuestType::Achievement, risingStar), ElementsAre(7));
  // The next link is not reported while the one before it has its reward unclaimed.
  EXPECT_THAT(Sweep(QuestType::Achievement, risingStar + 1), ElementsAre());

  player().achievementMap[risingStar].IsReward = 1;
  EXPECT_THAT(Sweep(QuestType::Achievement, risingStar), ElementsAre());
  // The claim moves the chain on. The second link has no record yet, so the full 10 is reported
  // for it.
  EXPECT_THAT(Sweep(QuestType::Achievement, risingStar + 1), ElementsAre(10));

  OwnHero(4, 10003);
  OwnHero(5, 10005);
  EXPECT_THAT(Sweep(QuestType::Achievement, fellowship), ElementsAre(5));
}

TEST_F(QuestsTest, FreeStaminaCountsOnlyInItsHours) {
  player().clientInfo.accountLevel = 10;
  // 19:59 is the last minute that counts. One minute later, at 20:00, the sweep reports nothing
  // and also takes the recorded progress back to 0.
  clockStart += TimeSpan(19, 59, 0) - ServerMessage::Now().TimeOfDay();
  EXPECT_THAT(Sweep(QuestType::Day, eveningFeast), ElementsAre(1));

  // Written by hand, because the report of the sweep above was never answered.
  player().dayQuestMap[eveningFeast].TargetValue = 1;
  clockStart += TimeSpan::FromMinutes(1);
  EXPECT_THAT(Sweep(QuestType::Day, eveningFeast), ElementsAre());
  EXPECT_EQ(player().dayQuestMap[eveningFeast].TargetValue, 0);
}

TEST_F(QuestsTest, AChainShowsItsDueLinkAndKeepsItsLast) {
  EXPECT_THAT(ListedAchievements(), AllOf(Contains("Pathfinder I"), Not(Contains("Pathfinder II"))));
  player().achievementMap[pathfinder].IsReward = 1;
  EXPECT_THAT(ListedAchievements(), AllOf(Contains("Pathfinder II"), Not(Contains("Pathfinder I"))));
  // Marks the second to fourth links as claimed. With no fifth link to move on to, the fourth
  // stays listed.
  for (int link = 1; link < 4; ++link) player().achievementMap[pathfinder + link].IsReward = 1;
  EXPECT_THAT(ListedAchievements(), AllOf(Contains("Pathfinder IV"), Not(Contains("Pathfinder III"))));
}

TEST_F(QuestsTest, TheWindowOpensWhereThereIsSomethingToClaimAndKeepsThatTab) {
  // Tells the tabs apart by the first row's title. The check for an empty list has to come first,
  // since front() needs a row.
  const auto listsAchievements = [] {
    const auto rows = QuestWindow::instance->node().GetAllBelow<QuestItemBox>();
    return !rows.empty() && rows.front()->node().Find<Label>("UI/Contents/Title")->text() == "Ready for Adventure";
  };
  // With TapType::None the window picks the tab. Nothing among the achievements can be claimed
  // yet, so it does not pick them.
  QuestWindow::instance->ShowUI(QuestWindow::TapType::None);
  EXPECT_FALSE(listsAchievements());
  QuestWindow::instance->MessageClose();

  player().achievementMap[1] = {.QuestID = 1, .TargetValue = 1};
  RunSeconds(1.1f);
  QuestWindow::instance->ShowUI(QuestWindow::TapType::None);
  EXPECT_TRUE(listsAchievements());
  QuestWindow::instance->MessageDayTap();
  EXPECT_FALSE(listsAchievements());
  RunSeconds(1.1f);
  // The update draws the achievements again although the day tab was chosen in between.
  ServerMessage::questsUpdated.Raise();
  EXPECT_TRUE(listsAchievements());
}

TEST_F(QuestsTest, ARowShowsItsProgressAndWhatCanBeDoneAboutIt) {
  player().clientInfo.accountLevel = 10;
  SetServerHour(17);
  // Leaves only the records written below. Second Wind and Midnight Snack then have none and are
  // listed all the same.
  player().dayQuestMap.clear();
  player().dayQuestMap[onTheRoad] = {.QuestID = onTheRoad, .TargetValue = 2};
  player().dayQuestMap[eveningFeast] = {.QuestID = eveningFeast, .TargetValue = 1};
  // Evening Feast waits although its record stands at 1, because 17:00 is outside its hours.
  EXPECT_THAT(ListedDayQuests(), testing::IsSupersetOf({"On the Road (2 / 5) Go", "Second Wind  Go",
                                                        "Evening Feast  wait", "Midnight Snack  wait"}));
  // These two rows stay off the list until the VIP level and the records below are set.
  EXPECT_THAT(ListedDayQuests(), Not(Contains(testing::StartsWith("VIP Supplies"))));
  EXPECT_THAT(ListedDayQuests(), Not(Contains(testing::StartsWith("Monthly Card"))));

  // Claimable rows come first, the later ones before the earlier.
  player().vipInfo.lv = 2;
  player().dayQuestMap[monthlyCard] = {.QuestID = monthlyCard};
  player().dayQuestMap[onTheRoad].TargetValue = 5;
  player().dayQuestMap[secondWind] = {.QuestID = secondWind, .TargetValue = 1, .IsReward = 1};
  player().dayQuestMap[vipSupplies] = {.QuestID = vipSupplies, .TargetValue = 1};
  const auto rows = ListedDayQuests();
  ASSERT_GE(rows.size(), 3u);
  // Quests 9 and 1 can both be claimed, and 9 comes first. Second Wind is complete too, but its
  // reward is taken, so it is not among them.
  EXPECT_THAT(std::vector(rows.begin(), rows.begin() + 2),
              ElementsAre("VIP Supplies  Collect", "On the Road (5 / 5) Collect"));
  EXPECT_THAT(rows, AllOf(Contains("Second Wind  Done"), Contains("Monthly Card  Go")));

  const Node& vipRow = QuestWindow::instance->node().GetAllBelow<QuestItemBox>().front()->node();
  EXPECT_EQ(vipRow.Find<Label>("UI/Rewards/RewardIcon1/Count")->text(), "7");
}

TEST_F(QuestsTest, EveryAnswerRedrawsTheRowsAndOnlyTheSweepWaitsASecond) {
  player().clientInfo.accountLevel = 10;
  SetServerHour(18);
  GameSocket::instance().ResendPacketList.clear();
  QuestWindow::instance->ShowUI(QuestWindow::TapType::Day);
  EXPECT_THAT(Rows(), Contains("Evening Feast  wait"));
  // How many reports the opening sends depends on the fixture's records, so the test compares with
  // the number found here.
  const int swept = QuestReports();
  ASSERT_GE(swept, 1);

  // The answer to the sweep's own report makes the free stamina claimable.
  Serve(MsgStruct::RESULT_QUEST_UPDATE{.ClearDayQuestInfo = {{.QuestID = eveningFeast, .TargetValue = 1}}});
  EXPECT_THAT(Rows(), Contains("Evening Feast  Collect"));
  // One report was answered and no new one sent: a redraw that swept again would have raised the
  // count.
  EXPECT_EQ(QuestReports(), swept - 1);

  // A chain's next link shows as soon as the claim of the last is answered.
  player().achievementMap[pathfinder] = {.QuestID = pathfinder, .TargetValue = 1};
  QuestWindow::instance->MessageAchievements();
  Row("Pathfinder I")->MessagePress();
  Serve(MsgStruct::RESULT_QUEST_GET_REWARD{.QuestType = QuestType::Achievement, .QuestID = pathfinder});
  // No time passes between the answer and this check, so the new link cannot owe its place to a
  // later sweep.
  EXPECT_TRUE(Row("Pathfinder II"));
}

TEST_F(QuestsTest, TimedRowsFollowTheirHoursWhileOpenAndARefusedClaimComesBack) {
  player().clientInfo.accountLevel = 10;
  SetServerHour(19, 58);
  player().dayQuestMap[eveningFeast] = {.QuestID = eveningFeast, .TargetValue = 1};
  EXPECT_THAT(ListedDayQuests(), Contains("Evening Feast  Collect"));

  // Read before the first claim, so the sum at the end also shows that the refused claim paid
  // nothing.
  const int gold = GlobalMethod::Gold();
  Row("Evening Feast")->MessagePress();
  // The first press already shows the row as done, before any answer, so the second one sends
  // nothing.
  Row("Evening Feast")->MessagePress();
  EXPECT_THAT(Rows(), Contains("Evening Feast  Done"));
  EXPECT_EQ(CountOf(Requests<MsgStruct::REQUEST_QUEST_GET_REWARD>()), 1);
  Refuse<MsgStruct::RESULT_QUEST_GET_REWARD>(Definition::ErrorCode::QUERT_NOT_ATTAINMENT);
  EXPECT_THAT(Rows(), Contains("Evening Feast  Collect"));

  clockStart += TimeSpan::FromMinutes(3);
  // 19:58 and three minutes make 20:01, past the end at 20:00. The row has to change by itself, as
  // the window is not opened again.
  RunFrames(2);
  EXPECT_THAT(Rows(), Contains("Evening Feast  wait"));

  // An answer that comes twice pays once.
  player().dayQuestMap[onTheRoad] = {.QuestID = onTheRoad, .TargetValue = 5};
  QuestWindow::instance->MessageDayTap();
  Row("On the Road")->MessagePress();
  const MsgStruct::RESULT_QUEST_GET_REWARD claimed{.QuestType = QuestType::Day, .QuestID = onTheRoad};
  // Serving an answer uses up its parked request. The copy is put back so that the second answer
  // finds a request to belong to.
  const auto answerAgain = GameSocket::instance().ResendPacketList.back();
  Serve(claimed);
  GameSocket::instance().ResendPacketList.push_back(answerAgain);
  Serve(claimed);
  EXPECT_EQ(GlobalMethod::Gold(), gold + 2000);
}

// The connection lost the claim before the server had it: the sign-in's record offers it again in the open window.
TEST_F(QuestsTest, AClaimWhoseAnswerWasLostFollowsTheSignIn) {
  player().dayQuestMap[onTheRoad] = {.QuestID = onTheRoad, .TargetValue = 5};
  ListedDayQuests();
  Row("On the Road")->MessagePress();
  ASSERT_THAT(Rows(), Contains(AllOf(HasSubstr("On the Road"), HasSubstr("Done"))));

  GameSocket::instance().ResendPacketList.clear();
  // Stands for the record that the sign-in brings: the quest is complete and its reward not taken.
  player().dayQuestMap[onTheRoad] = {.QuestID = onTheRoad, .TargetValue = 5};
  ServerMessage::signedIn.Raise();
  EXPECT_THAT(Rows(), Contains(AllOf(HasSubstr("On the Road"), HasSubstr("Collect"))));
}

TEST_F(QuestsTest, TheLobbyStartsTheDayAfreshWithinAMinuteOfMidnight) {
  player().dayQuestMap[onTheRoad] = {.uidOwner = 5, .QuestID = onTheRoad, .TargetValue = 5, .IsReward = 1};
  // 14:59:50 UTC is 23:59:50 at UTC+9. The running time is taken off because the clock adds it to
  // clockStart.
  clockStart = DateTime(2024, 3, 6, 14, 59, 50).AddSeconds(-Time::PreciseRealNow());  // 23:59:50 in UTC+9
  player().clientInfo.lastDayQuestResetTime = GlobalMethod::GetNowTime().AddHours(-1);
  MainScene::instance->CheckQuest();
  // At 00:00:30 the old record still stands. The 30 seconds after that bring the clock to
  // 00:01:00, by when the reset must have come.
  RunSeconds(40);
  EXPECT_EQ(player().dayQuestMap[onTheRoad].TargetValue, 5);
  RunSeconds(30);
  const MsgStruct::QuestInfo record = player().dayQuestMap[onTheRoad];
  // The reset clears progress and reward but keeps the owner and the quest ID.
  EXPECT_EQ(std::tuple(record.uidOwner, record.QuestID, record.TargetValue, record.IsReward),
            std::tuple(5, onTheRoad, 0, 0));
  const DateTime reset = GlobalMethod::SystemTimeToDateTime(player().clientInfo.lastDayQuestResetTime);
  EXPECT_EQ(reset.Date(), DateTime(2024, 3, 7));
}

TEST_F(QuestsTest, AWindowLeftOpenOverMidnightListsTheNewDay) {
  ServerMessage::SetServerTime(DateTime(2024, 3, 6, 23, 59, 30).Ticks());
  player().clientInfo.lastDayQuestResetTime = GlobalMethod::GetNowTime();
  player().dayQuestMap[onTheRoad] = {.QuestID = onTheRoad, .TargetValue = 5};
  ASSERT_THAT(ListedDayQuests(), Contains("On the Road (5 / 5) Collect"));
  // Runs to about 00:00:10 with the window open, which must list the new day without being opened
  // again.
  RunSeconds(40);
  EXPECT_THAT(Rows(), AllOf(Contains("On the Road (0 / 5) Go"), Not(Contains(testing::HasSubstr("Collect")))));
  EXPECT_EQ(GlobalMethod::SystemTimeToDateTime(player().clientInfo.lastDayQuestResetTime).Date(),
            ServerMessage::Now().Date());
}

TEST_F(QuestsTest, TheTutorialEndsRatherThanGetStuck) {
  // Pairs of step and index at which the runner cannot go on. Each has to end it within two
  // frames.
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
  // Init itself moves on from 140, before any frame has run.
  EXPECT_EQ(runner->currentIndex, 150);
  const auto second = StartTutorialAt(1, 120);
  RunFrames();
  EXPECT_FALSE(second);
  // The runner that was there first stays the registered one.
  EXPECT_EQ(TutorialRunner::instance, runner);
}

TEST_F(QuestsTest, TheTutorialSparesWeakHeroesOnlyInItsBattles) {
  const auto runner = StartTutorialAt(1, 120);
  context().mode = Definition::Mode::Survival;
  runner->currentIndex = 1450;
  EXPECT_TRUE(runner->IsDodge(leon, 0.19f));
  // The limit is exclusive: a hero at 0.19 is spared, one at 0.2 is not.
  EXPECT_FALSE(runner->IsDodge(leon, 0.2f));
  EXPECT_FALSE(runner->IsDodge(99, 0.1f));
  // In Survival, the neighbouring index already spares nobody.
  runner->currentIndex = 1451;
  EXPECT_FALSE(runner->IsDodge(leon, 0.1f));

  // Of the stages, only its own: one that a player reaches with the tutorial still running is fought as always.
  runner->currentIndex = 1000;
  context().mode = Definition::Mode::Stage;
  for (const auto& [stage, isSpared] : {std::pair{Definition::TUTORIAL_STAGE1_ID, true}, {31001, false}}) {
    context().stageId = stage;
    EXPECT_EQ(runner->IsDodge(leon, 0.1f), isSpared) << stage;
    EXPECT_EQ(runner->IsInOwnBattle(), isSpared) << stage;
  }
  context().mode = Definition::Mode::Arena;
  // The index is still 1000, so the mode alone decides here.
  EXPECT_FALSE(runner->IsDodge(leon, 0.1f));
}
