/*
 * Checks the stage window against the player's play record, raid tickets and the server clock:
 * what it shows for each kind of stage, how it limits and applies sweeps, and how it sells further
 * plays. A test writes the record with Played, opens the window with Open, and then reads its
 * labels, the dialog or the parked requests. Answers are raised as signals or served over the
 * connection. Moving the clock by a day makes the record stale, which tests the daily reset both
 * on opening and in a window left open. Reward previews and the cards of enemies, items and runes
 * are covered as well.
 */
#include "base/format.hpp"
#include "content/global_propertie.hpp"
#include "lobby/stages/stage_info_window.hpp"
#include "net/lobby_signals.hpp"
#include "net/requests/stages.hpp"
#include "tests/support/lobby_test.hpp"
#include "ui/player/look_ups.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"
#include "ui/widgets/item_slot.hpp"
#include "ui/widgets/item_tool_tip.hpp"
#include "wire/messages/stages.hpp"

using namespace MsgStruct;
using Definition::RAID_TICKET_ID;
using Definition::Stat;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr int normalStage = 31001, hardStage = 32001, elliteStage = 33001, dungeon = 34001;

class StageWindow : public LobbyTest {
 protected:
  // The hunt window lies beneath, so that closing the stage window has something to return to.
  StageWindow() { hud().MessageOpenHuntWindow(); }

  static StageInfoWindow& window() { return *StageInfoWindow::instance; }

  // Replaces the whole record of a stage that was won and had its quest reward taken. The entry
  // date is the clock's present time, so the plays count for today until the clock moves on a day.
  // The reference lets a test change a single field afterwards.
  static StageInfo& Played(int stageID, int playsToday) {
    return player().stageInfoMap[stageID] = {.stageID = stageID,
                                             .result = 1,
                                             .isGetStageQuestReward = 1,
                                             .todayPlayCount = playsToday,
                                             .lastEnterDate = ServerMessage::Now()};
  }

  void Open(int stageID) {
    window().Init(stageID, true);
    RunSeconds(0.3f);
  }

  // Leaves the pointer down, as the card shows only while it is held. A test that wants it gone
  // has to release the pointer itself.
  void Hold(std::string_view path) {
    Input::Inject::PointerDown(World::Find(path)->position());
    RunFrames(2);
  }
};

TEST_F(StageWindow, AStoryStageShowsItsStarsAndADungeonItsCondition) {
  Open(dungeon);
  EXPECT_EQ(TextOf("StageInfoWindow/Title"), "Daily Dungeon");
  EXPECT_TRUE(IsShown("Condition") && !IsShown("StageQuest"));
  EXPECT_EQ(TextOf("ConditionExplain"), "") << "a dungeon open to every hero names no condition";
  Open(dungeon + 1);
  EXPECT_EQ(TextOf("ConditionExplain"), GlobalMethod::EntryConditionToString(Definition::EntryCondition::OnlyWarrior));
  // Two empty texts would pass the comparison above, so this makes sure that there is a condition
  // to show.
  EXPECT_NE(TextOf("ConditionExplain"), "");
  Open(hardStage);
  EXPECT_EQ(TextOf("StageName"), "Forest Edge(Hard)");
  EXPECT_TRUE(IsShown("StageQuest") && !IsShown("Condition"));

  // A tap beside the window closes it, but not the hunt window beneath.
  TapAt({-620, 0});
  RunSeconds(0.3f);
  EXPECT_FALSE(IsShown("StageInfoWindow"));
  EXPECT_TRUE(IsShown("HuntWindow"));
}

TEST_F(StageWindow, TheSharedOpeningOnlyShowsTheWindowWithItsId) {
  Open(hardStage);
  window().node().Hide();
  // Called through the base type to reach its own Init, which takes only the ID, and not the stage
  // window's.
  StageBaseInfoWindow& shared = window();
  shared.Init(normalStage);
  EXPECT_TRUE(IsShown("StageInfoWindow"));
  // The ID changes at once, while the name and the last stage remain those of the opening before.
  EXPECT_EQ(window().stageID, normalStage);
  EXPECT_EQ(TextOf("StageName"), "Forest Edge(Hard)") << "the stage's own opening fills the window";
  EXPECT_EQ(GlobalPropertie::instance->lastStageID, hardStage);
}

// The sweep is the smallest of the limits. A hard stage with 1 of 3 plays used and 7 tickets gives
// min(3 - 1, 7) = 2. A normal stage gives 10 even after 9 plays, so there only the tickets can
// lower it, as 7 do.
TEST_F(StageWindow, TheLargerSweepIsLimitedByDifficultyPlaysAndTickets) {
  const struct {
    int stageID, playsToday, tickets, sweep;  // 0 is no sweep at all
  } cases[] = {{normalStage, 9, 15, 10}, {normalStage, 0, 7, 7},  {normalStage, 0, 0, 0}, {hardStage, 1, 7, 2},
               {hardStage, 3, 7, 0},     {elliteStage, 0, 15, 3}, {dungeon, 1, 7, 1}};
  for (const auto& [stageID, playsToday, tickets, sweep] : cases) {
    Played(stageID, playsToday);
    // The same uid each time, so a case replaces the tickets of the one before and does not add to
    // them.
    OwnItem(1, RAID_TICKET_ID, tickets);
    Open(stageID);
    // A hidden group counts as 0, whatever number the window still holds.
    EXPECT_EQ(IsShown("RaidGroup") ? window().needRaidTicket : 0, sweep) << stageID << " with " << tickets;
  }
  // With plays and tickets at hand but the quest reward not taken, there is no sweep.
  Played(normalStage, 0).isGetStageQuestReward = 0;
  Open(normalStage);
  EXPECT_FALSE(IsShown("RaidGroup"));
}

TEST_F(StageWindow, SpentPlaysBarTheWayUntilTheDayTurns) {
  Played(hardStage, 3).todayResetCount = 1;
  Open(hardStage);
  Tap("BtnNext");
  EXPECT_EQ(DialogText(), Localization("ConfirmBox/참여기회_부족"));
  ConfirmBox::instance->MessageYes();

  // The record now carries yesterday's date. Opening the window gives back all three plays and
  // also sets the count of resets to 0.
  clockStart = clockStart.AddDays(1);
  Open(hardStage);
  EXPECT_EQ(TextOf("PlayCountText"), "Plays: 3/3");
  EXPECT_EQ(player().stageInfoMap[hardStage].todayResetCount, 0);
  Tap("BtnNext");
  EXPECT_TRUE(IsShown("SelectHeroWindow"));
}

TEST_F(StageWindow, EachResetCostsMoreUpToTheVipAllowance) {
  Played(hardStage, 3).todayResetCount = 1;
  GlobalMethod::SetCrystal(20);
  Open(hardStage);
  // At this level the tap brings up no dialog at all, neither an offer nor a refusal.
  player().vipInfo.lv = 999;
  Tap("BtnBuyPlayCount");
  EXPECT_EQ(DialogText(), "");

  // Level 0 allows one reset a day, and the record already has one.
  player().vipInfo.lv = 0;
  Tap("BtnBuyPlayCount");
  EXPECT_THAT(DialogText(), HasSubstr("used all 1"));
  ConfirmBox::instance->MessageNo();

  // Level 2 allows a second one. Its price of 20 is exactly what the purse holds, so having just
  // enough must do.
  player().vipInfo.lv = 2;
  Tap("BtnBuyPlayCount");
  EXPECT_EQ(DialogText(), "Spend 20 crystals to restore your plays? \n(Bought today: 1)");
  ConfirmBox::instance->MessageYes();
  EXPECT_EQ(Requests<REQUEST_RESET_STAGE>().size(), 1u);

  Played(hardStage, 0);
  // The signal alone redraws the window. With plays left again, there is nothing to buy.
  ServerMessage::stageReset.Raise();
  EXPECT_FALSE(IsShown("BtnBuyPlayCount"));
}

TEST_F(StageWindow, AWindowLeftOpenOverMidnightSellsNoPlaysThatTheDayGaveBack) {
  // Each call dates the record by the clock as it then stands, so the plays are spent again even
  // after the day was moved on. The assertions make sure that the offer is there before midnight
  // takes it away.
  const auto spendAndOpen = [this] {
    Played(hardStage, 3).todayResetCount = 1;
    Open(hardStage);
    ASSERT_EQ(TextOf("PlayCountText"), "Plays: 0/3");
    ASSERT_TRUE(IsShown("BtnBuyPlayCount"));
  };
  GlobalMethod::SetCrystal(100);
  player().vipInfo.lv = 2;

  // Drawn again while it stands open.
  spendAndOpen();
  clockStart = clockStart.AddDays(1);
  RunFrames(2);
  EXPECT_EQ(TextOf("PlayCountText"), "Plays: 3/3");
  EXPECT_FALSE(IsShown("BtnBuyPlayCount"));

  // Tapped before the window had a frame of the new day, and answered after midnight.
  spendAndOpen();
  clockStart = clockStart.AddDays(1);
  // No frame runs between the clock and this call, so the tap itself has to notice the new day.
  window().MessageBuyPlayCount();
  EXPECT_EQ(DialogText(), "");
  EXPECT_EQ(TextOf("PlayCountText"), "Plays: 3/3");

  spendAndOpen();
  Tap("BtnBuyPlayCount");
  ASSERT_THAT(DialogText(), HasSubstr("20 crystals"));
  clockStart = clockStart.AddDays(1);
  // The dialog was opened the day before. Saying yes must check the day again, and send nothing
  // once the plays are back.
  ConfirmBox::instance->MessageYes();
  EXPECT_TRUE(Requests<REQUEST_RESET_STAGE>().empty());
  EXPECT_EQ(TextOf("PlayCountText"), "Plays: 3/3");
  EXPECT_EQ(player().stageInfoMap[hardStage].todayResetCount, 0);

  // The same day's purchase still goes through.
  spendAndOpen();
  Tap("BtnBuyPlayCount");
  ConfirmBox::instance->MessageYes();
  // Without this, the checks above would also pass if no purchase ever went through.
  EXPECT_EQ(Requests<REQUEST_RESET_STAGE>().size(), 1u);
}

// A sweep whose answer was lost: the sign-in brings the plays and the tickets that the server spent on it.
TEST_F(StageWindow, AnOpenWindowShowsTheSignInsPlaysAndTickets) {
  Played(hardStage, 1);
  OwnItem(1, RAID_TICKET_ID, 7);
  Open(hardStage);
  ASSERT_EQ(window().needRaidTicket, 2);

  // The server's account of the lost sweep: two plays more, 1 + 2 = 3, and two tickets fewer, 7 -
  // 2 = 5.
  Played(hardStage, 3);
  OwnItem(1, RAID_TICKET_ID, 5);
  ServerMessage::signedIn.Raise();
  EXPECT_EQ(TextOf("PlayCountText"), "Plays: 0/3");
  EXPECT_FALSE(IsShown("RaidGroup"));
  EXPECT_TRUE(IsShown("BtnBuyPlayCount"));
}

TEST_F(StageWindow, ThePreviewShowsSoulStonesAndThenTheBestGrades) {
  // An array given fewer items is filled up with zeros, which the preview has to skip.
  const auto preview = [](std::array<int, ItemGroupAttribute::placeCount> items) {
    ItemGroupAttribute group;
    group.itemIDList = items;
    return StageInfoWindow::RewardPreview(group);
  };
  // At most four are shown, in the order of the group, with the gap left out.
  EXPECT_THAT(preview({25001, 25002, 0, 25003, 25004, 25005}), ElementsAre(25001, 25002, 25003, 25004));
  // The soul stones go first wherever they stand. Of 21105, 21205 and 21305, the two that come
  // first in the group take the places left.
  EXPECT_THAT(preview({21101, 21105, 25001, 21205, 25002, 21305}), ElementsAre(25001, 25002, 21105, 21205));
  EXPECT_THAT(preview({21101, 0, 21102}), ElementsAre(21102, 21101));
}

TEST_F(StageWindow, ASweepIsAppliedAndReplacesTheLastOnesBoxes) {
  Played(hardStage, 0);
  OwnItem(1, RAID_TICKET_ID, 5);
  Open(hardStage);
  Tap("BtnRaidOne");
  // One sweep locks both buttons, so this tap must not send a second request.
  Tap("BtnRaidMax");
  ASSERT_EQ(Requests<REQUEST_USE_RAID_TICKET>().size(), 1u) << "the buttons wait for the answer";

  RESULT_USE_RAID_TICKET answer{.accountLevel = 1, .accountExp = 30, .getGold = 70, .remainStamina = 50};
  // Starts from the player's own record, so that only the play count differs from it.
  answer.stageInfo = ServerMessage::StageInfoMap(hardStage);
  answer.stageInfo.todayPlayCount = 1;
  answer.thisTimeStageRewardItemInfoList = std::vector{ItemInfo(21101, 1), ItemInfo(25001, 3)};
  answer.finalStageRewardItemInfoList = std::vector{ServerMessage::ItemInfoMap(1)};
  // This is the number left after the sweep, not the number won, and it replaces the 5 tickets
  // owned.
  answer.finalStageRewardItemInfoList[0].count = 4;
  ServerMessage::raidTicketUsed.Raise(answer);
  // The second answer tells sums from totals. Gold is added each time, 70 + 70 = 140, while
  // stamina, experience, tickets and plays are set and stay as they were.
  ServerMessage::raidTicketUsed.Raise(answer);
  RunFrames(2);

  EXPECT_EQ(GlobalMethod::Gold(), 140);
  EXPECT_EQ(GlobalMethod::Stamina(), 50);
  EXPECT_EQ(player().clientInfo.accountExp, 30);
  EXPECT_EQ(TextOf("MyRaidTicketCount"), "4");
  EXPECT_EQ(TextOf("PlayCountText"), "Plays: 2/3");
  EXPECT_TRUE(World::Find("BtnRaidOne")->Get<Button>()->IsEnabled());

  const auto boxes = World::Find("RaidTicketResultWindow")->GetAllBelow<ItemSlot>();
  // Two answers with two items each: the boxes of the first must be gone, or there would be four.
  ASSERT_EQ(boxes.size(), 2u);
  // A single item shows no number.
  EXPECT_EQ(boxes[0]->node().Find<Label>("Mask/ItemCount")->text(), "");
  EXPECT_EQ(boxes[1]->node().Find<Label>("Mask/ItemCount")->text(), "3");
  EXPECT_TRUE(boxes[1]->node().Find("SoulStoneOutLine")->IsShown());
}

// The result shows whatever the player has done meanwhile, but a stage window that was closed stays closed.
TEST_F(StageWindow, ASweepAnsweredAfterItsWindowClosedLeavesItClosed) {
  Played(hardStage, 0);
  OwnItem(1, RAID_TICKET_ID, 5);
  Open(hardStage);
  Tap("BtnRaidOne");
  // Closes the window while the request is still waiting for its answer.
  PressKey(Key::Escape);
  RunSeconds(1);
  ASSERT_FALSE(window().IsActive());
  RESULT_USE_RAID_TICKET answer{.accountLevel = 1, .getGold = 70, .remainStamina = 50};
  answer.stageInfo = ServerMessage::StageInfoMap(hardStage);
  Serve(answer);
  EXPECT_TRUE(IsShown("RaidTicketResultWindow"));
  EXPECT_FALSE(window().IsActive());
  EXPECT_EQ(GlobalMethod::Gold(), 70);
}

TEST_F(StageWindow, ASweepsGoldStopsAtTheEndsOfThePurse) {
  using Limits = std::numeric_limits<int>;
  Played(hardStage, 0);
  RESULT_USE_RAID_TICKET answer{.accountLevel = 1};
  answer.stageInfo = ServerMessage::StageInfoMap(hardStage);
  for (const auto& [purse, gained, expected] :
       {std::tuple{Limits::max() - 10, 70, Limits::max()}, {Limits::min() + 5, -70, Limits::min()}}) {
    GlobalMethod::SetGold(purse);
    answer.getGold = gained;
    ServerMessage::raidTicketUsed.Raise(answer);
    EXPECT_EQ(GlobalMethod::Gold(), expected);
  }
}

TEST_F(StageWindow, TheRewardPreviewShowsOnlyTheSlotsThatItFills) {
  const auto shownSlots = [] {
    int shown = 0;
    for (int i = 1; i <= 4; ++i) shown += IsShown(Format("GetableItemIcon{0}", i));
    return shown;
  };
  // The short preview has to come first: it hides three slots, which the full one must then show
  // again.
  Open(dungeon);
  EXPECT_EQ(shownSlots(), 1) << "the daily dungeon previews one reward, and no empty frame beside it";
  EXPECT_TRUE(IsShown("GetableItemIcon1/Mask/ItemIcon"));
  Open(normalStage);
  EXPECT_EQ(shownSlots(), 4) << "a slot hidden for a short preview comes back for a full one";
}

TEST_F(StageWindow, AnEnemyShowsItsCardWhileItIsHeld) {
  Open(normalStage);
  Hold("Enemy1");
  EXPECT_EQ(TextOf("MonsterToolTip/MonsterName"), "Goblin");
  // The card stands at a fixed offset from the enemy. The positions are floats, hence a small
  // tolerance in place of equality.
  EXPECT_LT(
      glm::distance(World::Find("MonsterToolTip")->position(), World::Find("Enemy1")->position() + Vec3(185, 60, 0)),
      0.1f);
  // Letting go away from the enemy also closes the card.
  Input::Inject::PointerUp({0, 0});
  RunFrames(2);
  EXPECT_FALSE(IsShown("MonsterToolTip"));
}

TEST_F(StageWindow, AnItemCardListsBaseAndBonusStatsAndARuneCardItsLevel) {
  Open(normalStage);
  ItemToolTip& tip = *World::Find("GetableItemIcon1")->GetBelow<ItemToolTip>();
  ItemInfo sword(21104, 1);
  // The bonus sits in the fourth place with the ones before it not filled in by the test, so the
  // list must not stop at the first place.
  sword.addStatTypes[3] = Stat::MaxHp;
  sword.addStatValues[3] = 77;
  tip.SetItemInfo(sword);
  Hold("GetableItemIcon1");
  // The pattern also fixes the order: the base value, the bonus on a later line, then the required
  // level.
  EXPECT_THAT(TextOf("StatInfo"), testing::ContainsRegex("100.*\n.*77.*\n.*Required level"));

  // The same card is filled from the plain item, which has no bonuses. The sword's 77 must not be
  // left over.
  tip.SetItemInfo(GlobalData::instance->ItemAttributeMap(21104));
  tip.OpenToolTip();
  EXPECT_THAT(TextOf("StatInfo"), Not(HasSubstr("77")));

  const RuneAttribute& row = GlobalData::instance->runeAttributes.front();
  RuneInfo rune(row.id);
  // At level 3 the card has to show three times the base value.
  rune.lv = 3;
  tip.SetRuneInfo(rune);
  tip.OpenToolTip();
  EXPECT_THAT(TextOf("StatInfo"),
              testing::EndsWith("+" + GlobalMethod::StatValueByType(row.valueType, row.baseValue * 3)));
}

}  // namespace
