/*
 * Checks how play is turned into quest progress, and how the day, the account level and quest
 * shortcuts behave around it. Tests add quests to an emptied table, then feed in a server answer
 * through Receive or call QuestUpdate directly. The outcome is read from the quest update requests
 * that the game sends, which pile up over a test in the order they were made. Time comes from a
 * clock that tests set through clockStart, and in one case from a server time set apart from it.
 */
#include "ui/player/quests.hpp"

#include "engine/services/preferences.hpp"
#include "tests/support/game_test.hpp"
#include "ui/player/account_level.hpp"
#include "ui/player/game_day.hpp"
#include "ui/player/wallet.hpp"
#include "wire/messages/items.hpp"
#include "wire/messages/quests.hpp"
#include "wire/messages/stages.hpp"

namespace {

using namespace GlobalMethod;
using namespace MsgStruct;
using Action = Definition::QuestActionType;
using testing::ElementsAre;
using testing::Pair;

class Quests : public GameTest {
 protected:
  // The shipped quests are removed so that ids start at 1 and nothing else counts. The reset time
  // is set to now, so that the day does not turn by itself during a test.
  Quests() {
    GlobalData::instance->dayQuestAttributes.clear();
    GlobalData::instance->achievementsAttributes.clear();
    player().clientInfo.lastDayQuestResetTime = GetNowTime();
  }

  // Its id is its place in the table, from 1.
  static QuestAttribute& AddQuest(Action action, int target, int progress = 0) {
    auto& quests = GlobalData::instance->dayQuestAttributes;
    QuestAttribute& quest = quests.emplace_back();
    quest.id = static_cast<int>(quests.size());
    quest.actionType = action;
    quest.targetValue = target;
    // Despite its name, TargetValue holds the player's progress here; the goal is targetValue in
    // the table row.
    player().dayQuestMap[quest.id] = {.QuestID = quest.id, .TargetValue = progress};
    return quest;
  }

  // Goes through the serialised bytes, so the game has to read the answer as it would one from the
  // server.
  static void Receive(const SMESSAGE_HEAD& answer) { QuestUpdateByProtocol(answer.cmdCommand, answer.ToByte()); }

  // Quest ids with their amounts.
  static std::vector<std::pair<int, int>> Counted() {
    std::vector<std::pair<int, int>> counted;
    for (const auto& request : Requests<REQUEST_QUEST_UPDATE>()) {
      counted.emplace_back(request.QuestID, request.AddTargetValue);
    }
    return counted;
  }
};

TEST_F(Quests, EachQuestGetsAsMuchAsItLacks) {
  AddQuest(Action::StageClear, 3, 2);
  AddQuest(Action::StageClear, 10);
  Receive(RESULT_USE_RAID_TICKET{.useTicketCount = 5, .stageInfo = {.stageID = 31001}});
  // Five clears: quest 1 stands at 2 of 3 and takes 1, quest 2 lacks 10 and takes all 5.
  EXPECT_THAT(Counted(), ElementsAre(Pair(1, 1), Pair(2, 5)));
}

TEST_F(Quests, TheDayTurnsByTheServersClockAndNotByTheDevices) {
  AddQuest(Action::StageClear, 5, 5);
  const struct {
    DateTime deviceUtc, server;
    // The device's 14:57 UTC is 23:57 at UTC+9, before midnight, but the server is past it and the
    // day turns. The second case is the reverse: 00:02 on the device, 23:57 on the server.
    bool turns;
  } cases[] = {{{2024, 3, 6, 14, 57}, {2024, 3, 7, 0, 2}, true}, {{2024, 3, 6, 15, 2}, {2024, 3, 6, 23, 57}, false}};
  const auto expectTurn = [&](DateTime server, bool turns) {
    ServerMessage::SetServerTime(server.Ticks());
    // Each case starts on 6 March with a finished, rewarded quest and used-up purchases, and with
    // the requests of the case before removed.
    player().clientInfo.lastDayQuestResetTime = DateTime(2024, 3, 6, 10, 0);
    player().dayQuestMap[1] = {.QuestID = 1, .TargetValue = 5, .IsReward = 1};
    player().vipInfo = {.buyStaminaCount = 2, .buyGoldCount = 3, .LastChargeTime = DateTime(2024, 3, 6, 20, 0)};
    GameSocket::instance().ResendPacketList.clear();

    QuestUpdate(Action::StageClear, 31001, 0, 1);
    ServerMessage::RefreshVIPPlayCount();
    // A finished quest takes no progress, so a request goes out just when the turn of the day has
    // emptied it.
    EXPECT_EQ(Counted().size(), turns ? 1u : 0u) << "a play at " << server.ToString();
    EXPECT_EQ(player().vipInfo.buyGoldCount + player().vipInfo.buyStaminaCount, turns ? 0 : 5);
  };
  for (const auto& [deviceUtc, server, turns] : cases) {
    // Takes off the time already run, so that the device's clock reads deviceUtc now.
    clockStart = deviceUtc.AddSeconds(-Time::PreciseRealNow());
    expectTurn(server, turns);
  }
  // A device whose own clock is within a second of the server's, as one in the servers' zone is, still follows the
  // server's: else the day would turn for the quests a moment before it does for the stages.
  clockStart = clockStart + (DateTime(2024, 3, 7, 0, 0, 0) - WallClock::LocalNow());
  expectTurn(DateTime(2024, 3, 6, 23, 59, 59).AddSeconds(0.5), false);
}

TEST_F(Quests, LockedCompleteAndUnrelatedQuestsAreSkipped) {
  AddQuest(Action::StageClear, 3, 3);
  AddQuest(Action::StageClear, 3).limitAccountLevel = 2;
  AddQuest(Action::StageClear, 3).prevQuestID = 1;
  AddQuest(Action::StageClear, 3).targetKey1 = 30;
  // A hero level of 35 satisfies a key of 30, whereas the stage quest above, with the same key,
  // does not count stage 35.
  AddQuest(Action::HeroLevelUp, 3).targetKey1 = 30;
  QuestUpdate(Action::StageClear, 35, 0, 1);
  QuestUpdate(Action::HeroLevelUp, 35, 0, 1);
  // Quest 3 opens when the reward of quest 1 is taken; being complete was not enough in the first
  // update.
  player().dayQuestMap[1].IsReward = 1;
  QuestUpdate(Action::StageClear, 35, 0, 2);
  EXPECT_THAT(Counted(), ElementsAre(Pair(5, 1), Pair(3, 2)));
}

TEST_F(Quests, ADefeatIsNoClear) {
  AddQuest(Action::StageClear, 9);
  AddQuest(Action::DailyDungeonClear, 9);
  for (const bool isWon : {false, true}) {
    for (const int stageID : {31001, 34001}) {
      // The outcome is noted before each answer, as the answer built here names just the stage.
      NoteStageOutcome(isWon);
      Receive(RESULT_STAGE_RESULT{.stageInfo = {.stageID = stageID}});
    }
  }
  EXPECT_THAT(Counted(), ElementsAre(Pair(1, 1), Pair(2, 1)));
}

TEST_F(Quests, AFailedEnchantCountsOnlyAsATry) {
  AddQuest(Action::ItemUpgrade, 9);
  AddQuest(Action::ItemUpgradeSuccese, 9).targetKey2 = 4;
  // The item's level matches targetKey2, so the success counts for quest 2.
  player().itemInfoMap[7].enchantLv = 4;
  Receive(RESULT_ENCHANT_ITEM{.itemUID = 7, .isSuccess = false});
  Receive(RESULT_ENCHANT_ITEM{.itemUID = 7, .isSuccess = true});
  // The failure gives the first entry, the success the other two.
  EXPECT_THAT(Counted(), ElementsAre(Pair(1, 1), Pair(2, 1), Pair(1, 1)));
}

TEST_F(Quests, TheDayTurnsOnceAtMidnightOfUtcPlus9) {
  AddQuest(Action::ArenaPlay, 3, 3);
  const auto progressAt = [&](DateTime utc) {
    clockStart = utc;
    InitDayQuest();
    // Returns the progress that InitDayQuest left and puts 3 back for the next call.
    return std::exchange(player().dayQuestMap[1].TargetValue, 3);
  };
  EXPECT_EQ(progressAt({2024, 3, 6, 14, 59, 59}), 3);
  // 15:00 UTC is midnight at UTC+9. The last case, 23:00 of that same day, must not reset again.
  EXPECT_EQ(progressAt({2024, 3, 6, 15}), 0);
  EXPECT_EQ(progressAt({2024, 3, 7, 14}), 3);
}

TEST_F(Quests, ASavedDateThatDoesNotParseIsZero) {
  // A wrong separator, a month of 13, letters and an empty text.
  for (const char* text : {"2024/1/5", "2024-13-5", "a-b-c", ""}) {
    Preferences::SetString("Day", text);
    EXPECT_EQ(GetSavedDateTime("Day"), DateTime()) << text;
  }
  Preferences::SetString("Day", "2024-1-5");
  EXPECT_EQ(GetSavedDateTime("Day"), DateTime(2024, 1, 5));
}

TEST_F(Quests, ExperienceRaisesLevelsRefillsStaminaAndStopsAt50) {
  const auto& levels = GlobalData::instance->accountLevelAttributes;
  const ClientInfo& client = player().clientInfo;
  context().mode = Definition::Mode::MainScene;
  AddQuest(Action::AccountLevelUp, 1).targetKey1 = 3;

  // Pays for levels 1 and 2 and leaves 5 towards the next. The quest for level 3 counts once,
  // though two levels were gained.
  AddAccountExp(levels[0].exp + levels[1].exp + 5);
  EXPECT_THAT(std::pair(client.accountLevel, client.accountExp), Pair(3, 5));
  EXPECT_EQ(Stamina(), levels[2].maxStamina);
  EXPECT_THAT(Counted(), ElementsAre(Pair(1, 1)));
  EXPECT_THAT(DialogText(), testing::HasSubstr("Team level 2 → <color=#ffd200>3</color>"));

  // Added to the 5 already there, this exceeds the range of int. The level must still stop at 50,
  // with the surplus dropped.
  AddAccountExp(std::numeric_limits<int>::max());
  EXPECT_THAT(std::pair(client.accountLevel, client.accountExp), Pair(50, 0));
}

TEST_F(Quests, ExperienceForALevelFarBelowTheLadderClimbsItOnceAtMost) {
  ClientInfo& client = player().clientInfo;
  // From here the ladder is billions of levels away, so the climb needs a bound of its own: at
  // most MAX_ACCOUNT_LEVEL steps per call.
  client.accountLevel = std::numeric_limits<int>::min();
  AddAccountExp(std::numeric_limits<int>::max());
  EXPECT_EQ(client.accountLevel, std::numeric_limits<int>::min() + Definition::MAX_ACCOUNT_LEVEL);
}

TEST_F(Quests, AShortcutWaitsForTheWindowsToClose) {
  std::vector<std::pair<LobbyMenu, int>> opened;
  const Subscription lobby =
      menuWanted.Connect([&](LobbyMenu menu, int stageID, const std::string&) { opened.emplace_back(menu, stageID); });
  ConfirmBox::Notify("In the way");
  QuestAttribute& hunt = AddQuest(Action::MonsterKill, 1);
  hunt.targetKey1 = 11001;

  QuestShortcuts(hunt);
  // Nothing opens at once: the box in the way has to close first, which takes some frames.
  EXPECT_THAT(opened, ElementsAre());
  RunSeconds(0.6f);
  EXPECT_EQ(DialogText(), "");
  // The quest names monster 11001, and the shortcut leads to stage 30001.
  EXPECT_THAT(opened, ElementsAre(Pair(LobbyMenu::Hunt, 30001)));
}

}  // namespace
