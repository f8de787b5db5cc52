/*
 * Checks who may enter the lobby's battle modes and when: level locks, content switches, guild
 * membership, the weekday dungeon and the daily plays of a mine. Level, switches and records are
 * set on the player before a window is opened, while changes of day are made by setting the
 * server's time. Some tests leave a window open across midnight or a sign-in, since it has to
 * follow the change without being opened again.
 */
#include "content/tables/global_data.hpp"
#include "lobby/modes/battle_window.hpp"
#include "lobby/modes/boss_raid.hpp"
#include "lobby/modes/day_of_week_dungeon_button.hpp"
#include "lobby/modes/mine_entry.hpp"
#include "lobby/stages/stage_info_window.hpp"
#include "net/lobby_signals.hpp"
#include "tests/support/lobby_test.hpp"
#include "ui/player/quests.hpp"
#include "ui/windows/lobby_menus.hpp"

namespace {

using namespace Definition;
using testing::HasSubstr;
using ModeEntries = LobbyTest;

TEST_F(ModeEntries, TheBattleMenuUnlocksWithTheLevel) {
  // The pairs sit on both sides of the limits: one entry opens at level 5, another by level 14 and
  // the last at 15.
  for (const auto [level, locks] : {std::pair(4, 3), {5, 2}, {14, 1}, {15, 0}}) {
    player().clientInfo.accountLevel = level;
    hud().MessageOpenBattle();
    int locked = 0;
    for (const char* name : {"BtnArena", "BtnEliteArena", "BtnGuildWar"}) {
      const Node& button = *BattleWindow::instance->node().Find(name);
      // A lock icon and a disabled button must go together, so a button that looks locked can't be
      // pressed and the reverse.
      EXPECT_EQ(button.Get<Button>()->IsEnabled(), !button.Find("IconLock"));
      locked += !button.Get<Button>()->IsEnabled();
    }
    EXPECT_EQ(locked, locks) << level;
  }
}

TEST_F(ModeEntries, SwitchesAndMembershipGuardTheBattleMenusEntries) {
  player().enableContentMap["EnableArena"] = false;
  hud().OpenWindow(LobbyMenu::Arena);
  EXPECT_THAT(DialogText(), HasSubstr("arena is closed"));
  EXPECT_FALSE(IsShown("ArenaInfoWindow"));

  int guildMenus = 0;
  // Counts openings of the guild menu, since the refusal of a guild war is meant to lead there.
  const Subscription counting = Lobby::Opened(LobbyMenu::Guild).Connect([&](int) { ++guildMenus; });
  BattleWindow::instance->MessageEnterGuildWar();
  EXPECT_THAT(DialogText(), HasSubstr("members of a guild"));
  RunSeconds(0.5f);
  // Escape dismisses the notice, and that alone has to bring up the guild menu once.
  PressKey(Key::Escape);
  EXPECT_EQ(guildMenus, 1);
}

TEST_F(ModeEntries, TheRaidQuestLeadsToTheOpenRaidOrOnlyToTheMap) {
  QuestAttribute quest;
  quest.actionType = QuestActionType::RaidClear;
  // Zero means that no raid is open, so the quest stops at the map. It goes first, because a raid
  // window left from the other pass would spoil the check.
  for (const int openRaid : {0, 3}) {
    player().opendBossRaidID = openRaid;
    GlobalMethod::QuestShortcuts(quest);
    RunSeconds(2);
    EXPECT_TRUE(IsShown("HuntWindow"));
    EXPECT_EQ(IsShown("BossRaidInfoWindow"), openRaid != 0);
  }
  EXPECT_EQ(BossRaidInfoWindow::instance->stageID, 3);
}

TEST_F(ModeEntries, TheDungeonFollowsTheServersWeekday) {
  DayOfWeekDungeonButton& button = *DayOfWeekDungeonButton::instance;
  // Day 10 is a Sunday, 11 a Monday and 16 a Saturday. The stages run from Monday to Sunday, so
  // Sunday takes the last ID, 34107, and not the one before Monday's.
  for (const auto [day, stageID] : {std::pair(10, 34107), {11, 34101}, {16, 34106}}) {
    ServerMessage::SetServerTime(DateTime(2024, 3, day, 12).Ticks());
    button.Init(Difficulty::Hard);
    EXPECT_EQ(button.stageAttribute->id, stageID);
  }
}

TEST_F(ModeEntries, TheMapAndItsEntryWindowsFollowTheDayWhileOpen) {
  // Ten seconds before midnight on a Sunday; the fifteen seconds run below end on Monday.
  ServerMessage::SetServerTime(DateTime(2024, 3, 10, 23, 59, 50).Ticks());
  hud().MessageOpenHuntWindow();
  const DayOfWeekDungeonButton& button = *DayOfWeekDungeonButton::instance;
  // Keeps Sunday's entry to compare with, as the button's own pointer changes at midnight.
  const StageAttribute* sundays = button.stageAttribute;
  ASSERT_TRUE(sundays);
  StageInfoWindow::instance->Init(sundays->id, true);
  RunSeconds(15);
  ASSERT_NE(button.stageAttribute, sundays);
  EXPECT_EQ(button.stageAttribute->stageType, StageType::Monday);
  EXPECT_EQ(StageInfoWindow::instance->stageAttribute, button.stageAttribute) << "yesterday's dungeon is closed";
  EXPECT_TRUE(IsShown("StageInfoWindow"));

  StageInfoWindow::instance->node().Hide();
  player().mineInfoMap[1] = {.stageID = 1, .todayPlayCount = 2, .lastEnterDate = ServerMessage::Now()};
  MineInfoWindow::instance->Init(1);
  const Label& plays = *MineInfoWindow::instance->node().Find<Label>("PlayCount/PlayCountText");
  // A copy, because the label's text is about to change.
  const std::string spent = plays.text();
  // Five seconds before the next midnight, counted from the start of the current day. The ten
  // seconds that follow cross it, and the window has to clear the count in the player's record as
  // well as on the label.
  ServerMessage::SetServerTime(ServerMessage::Now().Date().AddDays(1).AddSeconds(-5).Ticks());
  RunSeconds(10);
  EXPECT_NE(plays.text(), spent);
  EXPECT_EQ(player().mineInfoMap[1].todayPlayCount, 0);
}

TEST_F(ModeEntries, AMineCountsOnlyTodaysPlays) {
  // Enough stamina for an entry, so the refusal below can come from the plays alone.
  GlobalMethod::SetStamina(60);
  hud().MessageOpenHuntWindow();
  EXPECT_FALSE(World::Find("Mine1")->Get<Button>()->IsEnabled());

  // Two plays made today use up the daily limit of two.
  player().mineInfoMap[1] = {.stageID = 1, .todayPlayCount = 2, .lastEnterDate = ServerMessage::Now()};
  MineInfoWindow::instance->Init(1);
  MineInfoWindow::instance->MessageNext();
  EXPECT_NE(DialogText(), "");
  EXPECT_FALSE(IsShown("SelectHeroWindow"));

  // The same two plays, now dated yesterday, no longer count: the record goes back to zero and the
  // way to the deck screen is free.
  player().mineInfoMap[1].lastEnterDate = ServerMessage::Now().AddDays(-1);
  MineInfoWindow::instance->Init(1);
  MineInfoWindow::instance->MessageNext();
  EXPECT_EQ(player().mineInfoMap[1].todayPlayCount, 0);
  EXPECT_TRUE(IsShown("SelectHeroWindow"));

  // An entry whose answer was lost: the sign-in brings the play that the server counted.
  player().mineInfoMap[1] = {.stageID = 1, .todayPlayCount = 1, .lastEnterDate = ServerMessage::Now()};
  // The mine window is still open from the steps above and has to read the record again by itself.
  ServerMessage::signedIn.Raise();
  EXPECT_EQ(TextOf("MineInfoWindow/PlayCount/PlayCountText"), "Plays: 1/2");
}

}  // namespace
