/*
 * Drives the hero selection window with taps, keys and pointer events, then checks the heroes in
 * the slots, the order and greying of the list, and the requests sent to the server. `Open` starts
 * the window for a mode and an entry condition; tests tap nodes by name and compare hero uids. The
 * stage deck in `player().stageHeroUIDs` is the shared state: some flows must save to it, and
 * others must leave it whole. Tests about days move `clockStart` forward while the window or its
 * saved preferences stay as they were.
 */
#include "base/format.hpp"
#include "engine/services/preferences.hpp"
#include "engine/ui/image.hpp"
#include "heroes/deck/select_hero_item.hpp"
#include "heroes/deck/select_hero_window.hpp"
#include "heroes/deck/send_ui_message.hpp"
#include "tests/support/lobby_test.hpp"
#include "ui/text/vocabulary.hpp"
#include "wire/messages/arena.hpp"
#include "wire/messages/decks.hpp"
#include "wire/messages/modes.hpp"
#include "wire/messages/stages.hpp"

using namespace MsgStruct;
using Definition::ClassType;
using Definition::EntryCondition;
using Definition::Gender;
using Definition::Mode;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Deck : public LobbyTest {
 protected:
  // The other three heroes fill the stage deck when a test begins, so this is the one who can be
  // tapped in from outside it.
  static constexpr int64_t luke = 4;

  Deck() { OwnHero(luke, 10003, 9); }

  static SelectHeroWindow& window() { return *SelectHeroWindow::instance(); }
  static const std::vector<int64_t>& Assigned() { return window().assignedHeroUIDs; }

  // The stage id is the same for every mode, so a test that needs another stage calls `Init`
  // itself. The 0.3 seconds let the window settle before anything is read or tapped.
  void Open(Mode mode, EntryCondition condition = EntryCondition::None) {
    window().Init(mode, 31001, condition);
    RunSeconds(0.3f);
  }

  // The list from its start, with the heroes that cannot be chosen negated.
  static std::vector<int64_t> Listed() {
    std::vector<int64_t> uids;
    for (const auto& entry : window().itemListTrRectTr->node().GetAllBelow<SelectHeroItem>()) {
      // The sign carries the greying, so one `ElementsAre` checks order and state together: a
      // greyed Luke reads as -4.
      uids.push_back(entry->boxState == SelectHeroItem::BoxState::Limit ? -entry->heroUID : entry->heroUID);
    }
    return uids;
  }
};

// Each string holds one sign per hero, in the order of `heroes`. "+-+" for `OnlyMan` bars the
// woman but admits the wizard, since a hero without a gender passes both gender conditions. The
// value 42 matches no condition tested here and admits everyone.
TEST(EntryConditions, EachAdmitsItsHeroes) {
  using enum EntryCondition;
  // A man who is a warrior, a woman who is an archer, and a wizard without a gender.
  const std::pair<EntryCondition, std::string> cases[] = {
      {None, "+++"},        {OnlyMan, "+-+"},           {OnlyWoman, "-++"},    {OnlyWarrior, "+--"},
      {OnlyArcher, "-+-"},  {OnlyWizard, "--+"},        {LimitWarrior, "-++"}, {LimitArcher, "+-+"},
      {LimitWizard, "++-"}, {EntryCondition{42}, "+++"}};
  const std::pair<Gender, ClassType> heroes[] = {
      {Gender::Man, ClassType::Warrior}, {Gender::Woman, ClassType::Archer}, {Gender::None, ClassType::Wizard}};
  for (const auto& [condition, expected] : cases) {
    std::string admitted;
    for (const auto& hero : heroes) {
      MonsterAttribute row;
      std::tie(row.gender, row.classType) = hero;
      admitted += SelectHeroWindow::IsValidEntryCondition(condition, row) ? '+' : '-';
    }
    EXPECT_EQ(admitted, expected) << EnumName(condition);
  }
}

TEST_F(Deck, TapsFillAndEmptyTheSlotsAndStartSavesThem) {
  Open(Mode::Stage);
  Tap("ItemListLuke");
  // The deck is full, so the tap on a fourth hero changes nothing.
  EXPECT_THAT(Assigned(), ElementsAre(leon, ellin, sope));

  Tap("DeckList1");
  // Taking out the first hero moves the second one's entry up into the first slot, both in the
  // node tree and on screen.
  EXPECT_LT(glm::distance(World::Find("DeckPos1/DeckList2")->position(), window().heroDeckPos[0]->position()), 0.1f);
  // A tap in the list on a hero who is in the deck takes that hero out, which frees the slot that
  // Luke then fills.
  Tap("ItemListSope");
  Tap("ItemListLuke");
  EXPECT_LT(glm::distance(World::Find("DeckPos2/DeckList4")->position(), window().heroDeckPos[1]->position()), 0.1f);
  // Four entries in the list and two in the slots make 6; a seventh would be a leftover of a move.
  EXPECT_EQ(World::Find("SelectHeroWindow")->GetAllBelow<SelectHeroItem>().size(), 6u) << "nothing is left flying";

  Tap("BtnStart");
  Tap("BtnStart");
  // The saved deck keeps its three places, and the empty one is written as 0. The second tap on
  // start must add no request.
  EXPECT_THAT(player().stageHeroUIDs, ElementsAre(ellin, luke, 0));
  EXPECT_EQ(Requests<REQUEST_SAVE_DECK>().size(), 1u);
  EXPECT_EQ(Requests<REQUEST_ENTER_STAGE>().size(), 1u);
}

TEST_F(Deck, ATabListsItsClassFirstAndTheRestGreyed) {
  Open(Mode::Stage);
  EXPECT_THAT(Listed(), ElementsAre(luke, leon, ellin, sope));
  // Leon leaves the deck first, so that a slot is free and the later tap on him can fail only
  // because he is greyed.
  Tap("DeckList1");
  Tap("TabWizard");
  // The tab reorders the list rather than filtering it: the wizard comes first, and the others
  // follow greyed in their former order.
  EXPECT_THAT(Listed(), ElementsAre(sope, -luke, -leon, -ellin));
  for (const char* graphic : {"GradeBg", "Icon", "LevelBg"}) {
    EXPECT_LT(World::Find(Format("ItemListLeon/{0}", graphic))->Get<Image>()->color.r, 1) << graphic << " is greyed";
  }
  Tap("ItemListLeon");
  EXPECT_THAT(Assigned(), ElementsAre(ellin, sope));
}

TEST_F(Deck, APressAndItsReleaseArePassedOnByName) {
  Open(Mode::Stage);
  Node& party = *World::Find("SelectHeroWindow/Deck");
  SendUIMessage& sender = *party.Add<SendUIMessage>();
  // The names are delivered to the listener, not to the node that is pressed: here a press on the
  // deck area switches tabs in the window.
  sender.messageListener = World::Find("SelectHeroWindow");
  sender.downMessage = "MessageTabWizard";
  sender.upMessage = "MessageTabArcher";

  // The layout is settled before the bounds are read; the point lies 8 units inside the corner so
  // that it hits the area itself.
  Rect::SettleAll();
  const Vec2 corner = party.Get<Rect>()->WorldBounds().min + Vec2(8);
  Input::Inject::PointerDown(corner);
  RunFrames(2);
  EXPECT_THAT(Listed(), ElementsAre(sope, -luke, -leon, -ellin));
  Input::Inject::PointerUp(corner);
  RunFrames(2);
  EXPECT_THAT(Listed(), ElementsAre(ellin, -luke, -leon, -sope));
}

TEST_F(Deck, ADeckThatLostHeroesToTheConditionIsSavedOnClosing) {
  // Uid 99 belongs to no hero held and sope is barred as a wizard, so only leon remains. Closing
  // with Escape then saves the shortened deck, padded with zeros, and the scene keeps one mesh.
  player().stageHeroUIDs = std::vector<int64_t>{99, leon, sope};
  Open(Mode::Stage, EntryCondition::LimitWizard);
  EXPECT_TRUE(IsShown("EntryConditionBg"));
  PressKey(Key::Escape);
  EXPECT_THAT(player().stageHeroUIDs, ElementsAre(leon, 0, 0));
  EXPECT_EQ(MainScene::instance->tempHero3DMeshs.size(), 1u);
}

TEST_F(Deck, HeroesUsedTodayRestUntilTomorrow) {
  const DateTime today = ServerMessage::Now();
  // The list counts only while the saved date equals today's, so both keys are written together.
  // In "1--x-4" the empty part and the "x" are passed over, which leaves 1 and 4, leon and luke.
  Preferences::SetString("DCHeroSaveDate", Format("{0}-{1}-{2}", today.Year(), today.Month(), today.Day()));
  Preferences::SetString("DCHeroUIDList", "1--x-4");
  Open(Mode::Stage, EntryCondition::LImitUsedDefingChampion);
  EXPECT_THAT(Assigned(), ElementsAre(ellin, sope));
  EXPECT_THAT(Listed(), ElementsAre(ellin, sope, -luke, -leon));

  clockStart = clockStart.AddDays(1);
  // The list is still stored, but its date is now a day old, so it no longer bars anyone.
  Open(Mode::Stage, EntryCondition::LImitUsedDefingChampion);
  EXPECT_THAT(Assigned(), ElementsAre(leon, ellin, sope));
}

// Yesterday's weekday dungeon is closed to entry: a deck screen open over midnight turns to today's, whose condition
// sends away the hero that it bars.
TEST_F(Deck, ADeckScreenOpenOnAWeekdayDungeonFollowsTheDay) {
  constexpr int wednesday = 34003, thursday = 34004;
  window().Init(Mode::Stage, wednesday, EntryCondition::OnlyArcher);
  RunSeconds(0.3f);
  ASSERT_THAT(Assigned(), ElementsAre(ellin));

  clockStart = clockStart.AddDays(1);
  // The window is not opened again: running frames is enough for it to notice the new day. Ellin
  // is sent away by the new condition, and sope is not put in her place without a tap.
  RunFrames(2);
  EXPECT_EQ(window().stageID, thursday);
  EXPECT_EQ(TextOf("EntryConditionText"), GlobalMethod::EntryConditionToString(EntryCondition::OnlyWizard));
  EXPECT_THAT(Assigned(), IsEmpty());
  EXPECT_THAT(Listed(), ElementsAre(sope, -luke, -leon, -ellin));
  Tap("ItemListSope");
  Tap("BtnStart");
  ASSERT_EQ(Requests<REQUEST_ENTER_STAGE>().size(), 1u);
  EXPECT_EQ(Requests<REQUEST_ENTER_STAGE>()[0].enterStageID, thursday);
}

// The run sends its one hero, and the stage party stays whole, whether the run is started or left.
TEST_F(Deck, SurvivalTakesOneHeroWhomAnotherReplacesAndLeavesTheStageDeck) {
  Open(Mode::Survival, EntryCondition::LimitWizard);
  EXPECT_THAT(Assigned(), ElementsAre(leon));
  EXPECT_FALSE(IsShown("DeckPos2"));
  // The single slot is replaced, not toggled: after two taps on Ellin she is still in it, and the
  // tap on Sope is refused by `LimitWizard`.
  Tap("ItemListEllin");
  Tap("ItemListEllin");
  Tap("ItemListSope");
  Tap("BtnStart");
  ASSERT_EQ(Requests<REQUEST_ENTER_SURVIVAL>().size(), 1u);
  EXPECT_EQ(Requests<REQUEST_ENTER_SURVIVAL>().front().enterHeroUID, ellin);

  Open(Mode::Survival);
  Tap("ItemListSope");
  Tap("SelectHeroWindow/BtnClose");
  EXPECT_THAT(Requests<REQUEST_SAVE_DECK>(), IsEmpty());
  EXPECT_THAT(player().stageHeroUIDs, ElementsAre(leon, ellin, sope));
}

TEST_F(Deck, NothingIsSentForAnUnchangedOrEmptiedDeckOrWithoutStamina) {
  // An unchanged deck closes the window without a save. The checks at the end cover all three
  // parts of the test, so no part may send a save.
  Open(Mode::Arena);
  Tap("BtnStart");
  EXPECT_FALSE(IsShown("SelectHeroWindow"));

  Open(Mode::Stage);
  for (const char* entry : {"DeckList1", "DeckList2", "DeckList3", "SelectHeroWindow/BtnClose"}) Tap(entry);
  EXPECT_THAT(player().stageHeroUIDs, ElementsAre(leon, ellin, sope));

  // The deck is changed here, so a save would be due, yet too little stamina stops both the save
  // and the entry.
  GlobalMethod::SetStamina(5);
  Open(Mode::Stage);
  Tap("DeckList1");
  Tap("BtnStart");
  EXPECT_THAT(Requests<REQUEST_SAVE_DECK>(), IsEmpty());
  EXPECT_THAT(Requests<REQUEST_ENTER_STAGE>(), IsEmpty());
}

TEST_F(Deck, ADefenceDeckIsAlwaysSentAndLeavesTheStageDeckAlone) {
  // The zeros are empty places and are skipped when the slots are filled. Starting sends the deck
  // even though nothing was changed, unlike the arena case above.
  player().arenaInfo.UidDeployHeros = std::vector<int64_t>{0, luke, 0};
  Open(Mode::ArenaDefenceDeck);
  EXPECT_THAT(Assigned(), ElementsAre(luke));
  Tap("BtnStart");
  EXPECT_EQ(Requests<REQUEST_CHANGE_ARENA_DECK>().size(), 1u);
  EXPECT_THAT(player().stageHeroUIDs, ElementsAre(leon, ellin, sope));
}

}  // namespace
