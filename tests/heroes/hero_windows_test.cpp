/*
 * Tests the roster, the hero detail window, the window for a newly obtained hero and the team tool
 * tip, along with the way server answers change the player's record. Most tests follow one path:
 * add records, open a window, tap a button that sends a request, then serve or refuse the answer
 * and read both record and screen. Several serve answers that arrive late, when the window is
 * hidden, the hero is gone or the place named does not exist. Heroes and items returned by
 * reference are live records, while those copied into a local keep their old values.
 */
#include <limits>
#include <regex>

#include "heroes/detail/hero_info_window.hpp"
#include "heroes/detail/stat_table.hpp"
#include "heroes/obtain/get_hero_window.hpp"
#include "heroes/roster/hero_window.hpp"
#include "heroes/roster/heros_tool_tip.hpp"
#include "net/lobby_signals.hpp"
#include "net/pushes.hpp"
#include "net/requests/chat.hpp"
#include "net/requests/equipment.hpp"
#include "net/requests/heroes.hpp"
#include "tests/heroes/growth_test.hpp"
#include "ui/dialogs/temp_confirm_box.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/localization.hpp"
#include "wire/messages/chat.hpp"
#include "wire/messages/items.hpp"

namespace {

using namespace MsgStruct;
using Definition::Stat;
using testing::ElementsAre;
using testing::HasSubstr;

class HeroWindows : public GrowthTest {
 protected:
  // Gives the names of the first `count` cells that are shown, or fewer if the list is shorter, so
  // a test can check the head of the list and ignore the rest.
  std::vector<std::string> Cells(int count) const {
    std::vector<std::string> names;
    for (const Ref<Node>& cell : Shown("HeroWindow/ItemListTr")->Children()) {
      if (cell->IsShown() && std::ssize(names) < count) names.push_back(cell->name);
    }
    return names;
  }

  static void Open(const HeroInfo& hero) {
    HeroInfoWindow::instance->Init(GlobalData::instance->MonsterAttributeMap(hero.iD), hero.uID);
  }

  // Writes both sides of the link, the slot in the hero and the piece's own record, without a
  // request. Positions count from 1, so position 9 is the last of the nine slots.
  void Awaken(HeroInfo& hero, int position) {
    hero.awakedPieceUIDs[position - 1] = ++lastUID;
    player().awakePieceInfoMap[lastUID] = {lastUID, hero.uID, position};
  }

  // The table is built anew at each call, so it shows changes made to `hero` since the last one.
  static StatTable TableOf(const HeroInfo& hero) { return {*GlobalData::instance, player(), hero}; }
};

TEST_F(HeroWindows, TheStatTableTruncatesEachAddition) {
  HeroInfo& hero = AddHero(leonID, 1);
  // Tags are stripped first, so that the comparisons see the bare text and colours do not matter.
  const auto plainText = [&] { return std::regex_replace(TableOf(hero).ToText(), std::regex("<[^>]*>"), ""); };
  EXPECT_THAT(plainText(), testing::Not(HasSubstr("+")));
  EXPECT_THAT(plainText(), testing::AllOf(HasSubstr("HP 1,150 \n"), HasSubstr(" 3.00% \n"), HasSubstr(" 0%\n")));

  hero.equipedItemUIDs[0] = AddItem(sunfireSwordID, 1, 3).uID;
  EXPECT_EQ(TableOf(hero).additions.addItemPhysicalAttack, 116);

  ItemInfo& ring = AddItem(24001);
  ring.addStatTypes[1] = ring.addStatTypes[2] = Stat::PhysicalAttack;
  // Two additions of 10.6 give 20, since each is cut to 10 before they are added; their sum of
  // 21.2 would have given 21.
  ring.addStatValues[1] = ring.addStatValues[2] = 10.6f;
  hero.equipedItemUIDs[3] = ring.uID;
  // No item has uid 999; the table must pass over such a slot.
  hero.equipedItemUIDs[1] = 999;
  hero.equipedRuneUIDs[1] = AddRune(fireAttackRuneID, 4).uid;
  Awaken(hero, 2);
  hero.enchantLv = 1;
  EXPECT_EQ(TableOf(hero).additions.addItemPhysicalAttack, 116 + 20 + 4 * 6 + 10);
  EXPECT_THAT(plainText(), HasSubstr("HP 1,150 +287\n"));
}

TEST_F(HeroWindows, TheRosterListsByLevelAndThenBySoulStonesUnderAWholeRowDivider) {
  AddHero(10004, 3);
  AddHero(10002, 9);
  AddHero(leonID, 3);
  AddItem(25003, 2);
  AddItem(25005, 19);
  HeroWindow::instance->InitViewHero();
  // Leon and Sope share level 3, and Leon comes first although Sope was added earlier. After the
  // divider come heroes not yet held, ordered by their soul stones: Julien with 19 before Luke
  // with 2.
  EXPECT_THAT(Cells(8), ElementsAre("Ellin", "Leon", "Sope", "BlankBox", "TextBox", "BlankBox", "Julien", "Luke"));

  // 19 stones are too few to release him, so the tap neither fills the window for a new hero nor
  // sends a request.
  Tap("Julien");
  EXPECT_EQ(TextOf("GetHeroWindow/Comment"), "");
  EXPECT_TRUE(Requests<REQUEST_RELEASE_HERO>().empty());

  // Luke is now held, so he moves ahead of the divider even though his two stones are still there.
  AddHero(10003, 1);
  Tap("TabWarrior");
  EXPECT_THAT(Cells(4), ElementsAre("Leon", "Luke", "TextBox", "BlankBox"));
}

TEST_F(HeroWindows, AnExperienceItemIsDeductedAheadAndRestoredWhenRefused) {
  // Both records are copies. Editing `hero` below only prepares the answer, and `left` looks the
  // stack up again each time because `potion` keeps its first count.
  HeroInfo hero = AddHero(leonID, 4);
  const ItemInfo potion = AddItem(27001, 2);
  const auto left = [&] { return ServerMessage::ItemInfoMap(potion.uID).count; };
  HeroWindow::instance->InitUseExpItem(potion);
  EXPECT_THAT(Cells(9), ElementsAre("Leon"));

  Tap("Leon");
  Tap("Leon");
  // The first tap takes one potion before any answer; the second is ignored while that answer is
  // pending, so 1 is left and not 0.
  EXPECT_EQ(left(), 1);
  ServerMessage::answerRefused.Raise(Definition::Protocol::RESULT_USE_EXP_ITEM);
  EXPECT_EQ(left(), 2);

  // The card that was tapped is gone when the answer comes.
  Tap("Leon");
  // Changing tabs rebuilds the cards, so the answer must find its hero by uid and not through the
  // card that sent it.
  Tap("TabWarrior");
  hero.lv = GlobalData::instance->AccountLevelAttributeMap(1).maxHeroLevel;
  hero.exp = GlobalData::instance->HeroLevelAttributeMap(hero.lv).exp;
  Serve(RESULT_USE_EXP_ITEM{.heroInfo = hero, .addExp = 100});
  EXPECT_EQ(TextOf("Leon/ExpGroup"), "MAX");
  // A hero at the top level with full experience is turned away before the deduction, so the count
  // stays at 1.
  Tap("Leon");
  EXPECT_THAT(DialogText(), HasSubstr("no more experience"));
  EXPECT_EQ(left(), 1);
}

TEST_F(HeroWindows, AnEnchantAndASummonAreAskedOnceUntilTheirAnswerOrRefusal) {
  constexpr int leonStones = 25001, julienStones = 25005;
  const HeroInfo hero = AddHero(leonID, 5);
  AddItem(leonStones, 90);
  Open(hero);
  Tap("BtnEnchant");
  Tap("BtnEnchant");
  EXPECT_EQ(Requests<REQUEST_HERO_ENCHANT>().size(), 1u);
  Refuse<RESULT_HERO_ENCHANT>(Definition::ErrorCode::ITEM_NOT_ENOUGH_SOULSTONE);
  Tap("BtnEnchant");
  // The count is 1 again and not 2: the refused request is no longer among those returned, and the
  // button works once more.
  EXPECT_EQ(Requests<REQUEST_HERO_ENCHANT>().size(), 1u);

  // A lost answer gives the button back with the sign-in that follows.
  GameSocket::instance().ResendPacketList.clear();
  // The pending request was dropped without an answer or a refusal, so signing in is the one event
  // left that can free the button.
  ServerMessage::signedIn.Raise();
  Tap("BtnEnchant");
  EXPECT_EQ(Requests<REQUEST_HERO_ENCHANT>().size(), 1u);
  HeroInfoWindow::instance->MessageClose();

  AddItem(julienStones, 100);
  HeroWindow::instance->InitViewHero();
  Tap("Julien");
  // The second tap comes before any answer and must not ask for the same hero twice.
  Tap("Julien");
  EXPECT_EQ(Requests<REQUEST_RELEASE_HERO>().size(), 1u);
}

TEST_F(HeroWindows, TheDetailWindowOpensOnWhatCanBeAfforded) {
  HeroInfo& hero = AddHero(leonID, 2);
  AddItem(Definition::AWAKE_PIECE_ID, 6);
  Open(hero);
  // At level 2 a skill of level 1 can still rise and the gold is there, so the skill tab opens,
  // ahead of the awake tab that the stones would also allow.
  EXPECT_TRUE(Shown("SkillWindow"));
  // A skill cannot pass its hero's level, so at level 1 no skill can rise and the awake stones
  // decide the tab.
  hero.lv = 1;
  Open(hero);
  EXPECT_TRUE(Shown("HeroAwakeWindow"));

  // With these three pieces awakened, neither skills nor pieces can be advanced, and the window
  // falls back to abilities. Tapping another piece then asks the player to evolve the hero instead
  // of opening the purchase.
  for (int position : {1, 5, 9}) Awaken(hero, position);
  Open(hero);
  EXPECT_TRUE(Shown("AbilityWindow"));
  Tap("TabAwake");
  Tap("Piece2");
  EXPECT_THAT(DialogText(), HasSubstr("Evolve"));
  EXPECT_FALSE(Shown("HeroAwakeBuyWindow"));
}

TEST_F(HeroWindows, ASkillStopsAtGoldThenAtTheHerosLevelAndAtFifty) {
  HeroInfo& hero = AddHero(leonID, 60);
  // Level 49 is one short of the top, and the hero's level of 60 does not stand in the way, so the
  // limit of 50 is what is tested.
  hero.skillLevels = std::vector{49, 1, 1};
  Open(hero);
  Tap("HeroInfoWindowSkill1/BtnUpgrade");
  Tap("HeroInfoWindowSkill1/BtnUpgrade");
  EXPECT_EQ(Requests<REQUEST_HERO_SKILL_UPGRADE>().size(), 1u);
  // The answer carries no skill level: the client raises the skill by one, from 49 to 50. It also
  // sets the gold to 0, which the next step relies on.
  Serve(RESULT_HERO_SKILL_UPGRADE{.heroUID = hero.uID, .skillIndex = 1, .remainGold = 0});
  EXPECT_EQ(TextOf("HeroInfoWindowSkill1/Level"), "Lv 50(Max)");
  EXPECT_FALSE(Shown("HeroInfoWindowSkill1/BtnUpgrade"));

  hero.lv = 1;
  // Both gold and level now fall short, and the dialog names gold, so gold is checked first. With
  // 100 gold the level becomes the reason.
  Tap("HeroInfoWindowSkill2/BtnUpgrade");
  EXPECT_THAT(DialogText(), HasSubstr("enough gold"));
  player().clientInfo.gold = 100;
  Tap("HeroInfoWindowSkill2/BtnUpgrade");
  EXPECT_THAT(DialogText(), HasSubstr("hero's level"));
}

TEST_F(HeroWindows, AnswersCountWhileTheWindowsAreHidden) {
  HeroInfo& hero = AddHero(leonID, 5);
  hero.enchantLv = 1;
  const int64_t stonesUID = AddItem(25001, 60).uID;
  ItemInfo awakeStones = AddItem(Definition::AWAKE_PIECE_ID, 2);
  Open(hero);
  // Three requests are left pending at once, and then both windows are hidden before any of the
  // answers is served.
  Tap("HeroInfoWindow/BtnEnchant");
  Tap("HeroInfoWindowSkill3/BtnUpgrade");
  Tap("TabAwake");
  Tap("Piece1");
  Tap("BtnYes");
  Shown("HeroAwakeBuyWindow")->Hide();
  Shown("HeroInfoWindow")->Hide();

  awakeStones.count = 0;
  // `soulStoneCount` is left out and so is 0, which is why both stacks are expected to be empty
  // afterwards.
  Serve(RESULT_HERO_ENCHANT{.heroUID = hero.uID, .enchantLv = 2, .soulStoneUID = stonesUID});
  Serve(RESULT_HERO_SKILL_UPGRADE{.heroUID = hero.uID, .skillIndex = 3});
  Serve(RESULT_AWAKE_PIECE_RELEASE{.awakeInfo = {77, hero.uID, 1}, .awakePieceInfo = awakeStones});
  EXPECT_THAT(hero.skillLevels, ElementsAre(1, 1, 2));
  EXPECT_EQ(hero.awakedPieceUIDs[0], 77);
  for (const auto& [uid, item] : player().itemInfoMap) EXPECT_EQ(item.count, 0);

  Open(hero);
  // The window must read the new state when it opens again: at enchant level 2 the stones show
  // "MAX" and the button is gone.
  EXPECT_EQ(TextOf("HeroInfoWindow/LifeStoneGroup"), "MAX");
  EXPECT_FALSE(Shown("HeroInfoWindow/BtnEnchant"));
}

TEST_F(HeroWindows, AnswersAboutAHeroNoLongerHeldStillApplyTheRest) {
  HeroInfo& hero = AddHero(leonID, 5);
  // The uid is copied because erasing the hero below ends the life of the record that `hero`
  // refers to.
  const int64_t heroUID = hero.uID;
  const int64_t stonesUID = AddItem(25001, 60).uID;
  ItemInfo awakeStones = AddItem(Definition::AWAKE_PIECE_ID, 2);
  Open(hero);
  Tap("HeroInfoWindow/BtnEnchant");
  Tap("HeroInfoWindowSkill3/BtnUpgrade");
  Tap("TabAwake");
  Tap("Piece1");
  Tap("BtnYes");
  player().heroInfoMap.erase(heroUID);

  awakeStones.count = 0;
  Serve(RESULT_HERO_ENCHANT{.heroUID = heroUID, .enchantLv = 2, .soulStoneUID = stonesUID, .soulStoneCount = 5});
  Serve(RESULT_HERO_SKILL_UPGRADE{.heroUID = heroUID, .skillIndex = 3, .remainGold = 123});
  Serve(RESULT_AWAKE_PIECE_RELEASE{.awakeInfo = {77, heroUID, 1}, .awakePieceInfo = awakeStones});
  // What belongs to the player and not to the hero is still applied: the stone counts, the gold
  // and the piece's own record. The hero must not come back into the map as an empty entry.
  EXPECT_EQ(ServerMessage::ItemInfoMap(stonesUID).count, 5);
  EXPECT_EQ(GlobalMethod::Gold(), 123);
  EXPECT_EQ(ServerMessage::ItemInfoMap(awakeStones.uID).count, 0);
  EXPECT_FALSE(player().heroInfoMap.contains(heroUID));
  EXPECT_TRUE(player().awakePieceInfoMap.contains(77));
}

// The slot is checked against the hero's own slots only for a hero still held; the window's effects check it again.
TEST_F(HeroWindows, AnEquipAnswerForASlotThatNoHeroHasPlaysNoEffect) {
  constexpr int64_t kNotHeld = 999;
  HeroInfo& hero = AddHero(leonID, 5);
  Open(hero);
  // Slots count from 1. Zero lies just before the first, and 7 lies past the four item slots and
  // the two rune slots, even taken together. The two extremes catch arithmetic on the slot that
  // would overflow or wrap into range.
  for (const int32_t slot : {std::numeric_limits<int32_t>::min(), 0, 7, std::numeric_limits<int32_t>::max()}) {
    ServerMessage::RequestHeroEquipItem(kNotHeld, slot, 1);
    Serve(RESULT_HERO_EQUIP_ITEM{.heroUID = kNotHeld, .slotIndex = slot});
    ServerMessage::RequestHeroEquipRune(kNotHeld, slot, 1);
    Serve(RESULT_HERO_EQUIP_RUNE{.heroUID = kNotHeld, .slotIndex = slot});
  }
  EXPECT_TRUE(Shown("HeroInfoWindow"));
  EXPECT_EQ(player().heroInfoMap.at(hero.uID).equipedItemUIDs, hero.equipedItemUIDs);
}

// The server has spent the stones or the gold, or filled a slot, but the player's record has no such place.
TEST_F(HeroWindows, AnAnswerNamingAPlaceTheHeroLacksChangesNothingAndSaysWhy) {
  HeroInfo& hero = AddHero(leonID, 5);
  // A copy, so that the live record can be compared with its state before the answers.
  const HeroInfo before = hero;
  ItemInfo awakeStones = AddItem(Definition::AWAKE_PIECE_ID, 2);
  const int64_t runeUID = AddRune(fireAttackRuneID).uid;
  Open(hero);
  awakeStones.count = 0;
  // `name` labels a failure, `answer` sends a request and serves its reply, and `detail` is text
  // that the logged error must contain.
  struct Case {
    const char* name;
    std::function<void()> answer;
    const char* detail;
  };
  // Each number lies just outside its range: pieces run from 1 to 9, skills from 1 to 3 and rune
  // slots from 1 to 2.
  const Case cases[] = {
      {"an awake piece past the last",
       [&] {
         ServerMessage::ReleaseAwakePiece(hero.uID, 10);
         Serve(RESULT_AWAKE_PIECE_RELEASE{.awakeInfo = {77, hero.uID, 10}, .awakePieceInfo = awakeStones});
       },
       "no awake piece 10"},
      {"an awake piece before the first",
       [&] {
         ServerMessage::ReleaseAwakePiece(hero.uID, 0);
         Serve(RESULT_AWAKE_PIECE_RELEASE{.awakeInfo = {77, hero.uID, 0}, .awakePieceInfo = awakeStones});
       },
       "no awake piece 0"},
      {"a fourth skill",
       [&] {
         ServerMessage::HeroSKillUpgrade(hero.uID, 4);
         Serve(RESULT_HERO_SKILL_UPGRADE{.heroUID = hero.uID, .skillIndex = 4, .remainGold = 123});
       },
       "no skill 4"},
      {"a third rune slot",
       [&] {
         ServerMessage::RequestHeroEquipRune(hero.uID, 3, runeUID);
         Serve(RESULT_HERO_EQUIP_RUNE{.heroUID = hero.uID, .equipedRuneUID = runeUID, .slotIndex = 3});
       },
       "no rune slot 3"},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    one.answer();
    const HeroInfo& after = player().heroInfoMap.at(hero.uID);
    // The answer is refused as a whole. The stones stay at 2 although it says 0, and the gold
    // stays although the skill answer says 123.
    EXPECT_EQ(after.awakedPieceUIDs, before.awakedPieceUIDs);
    EXPECT_EQ(after.skillLevels, before.skillLevels);
    EXPECT_EQ(after.equipedRuneUIDs, before.equipedRuneUIDs);
    EXPECT_EQ(ServerMessage::RuneInfoMap(runeUID).ownerHeroUID, 0);
    EXPECT_EQ(ServerMessage::ItemInfoMap(awakeStones.uID).count, 2);
    EXPECT_THAT(player().awakePieceInfoMap, testing::IsEmpty());
    EXPECT_EQ(GlobalMethod::Gold(), 1'000'000);
    EXPECT_EQ(DialogText(), "");
    const Ref<TempConfirmBox> refusal = TempConfirmBox::instance();
    EXPECT_TRUE(refusal->node().IsShown());
    EXPECT_EQ(refusal->node().Find<Label>("UI/Text")->text(), Localization("ConfirmBox/HeroLacksThePlace"));
    // Hidden again so that the next case has to show the box itself. `TakeErrors` likewise expects
    // exactly one error for each case.
    refusal->node().Hide();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(one.detail)));
  }
}

// Every empty piece slot holds uid 0, so a piece of that uid would stand in all of them.
TEST_F(HeroWindows, AnAwakePieceOfUidZeroIsSkippedAndItsStonesAreStillSpent) {
  HeroInfo& hero = AddHero(leonID, 5);
  ItemInfo awakeStones = AddItem(Definition::AWAKE_PIECE_ID, 2);
  ServerMessage::ReleaseAwakePiece(hero.uID, 1);
  awakeStones.count = 0;
  Serve(RESULT_AWAKE_PIECE_RELEASE{.awakeInfo = {0, hero.uID, 1}, .awakePieceInfo = awakeStones});
  EXPECT_THAT(player().awakePieceInfoMap, testing::IsEmpty());
  // All nine slots still hold 0, so the piece was entered nowhere, while the stone count below
  // follows the answer.
  EXPECT_THAT(hero.awakedPieceUIDs, testing::Each(0));
  EXPECT_EQ(ServerMessage::ItemInfoMap(awakeStones.uID).count, 0);
}

TEST_F(HeroWindows, TheTutorialsHeroIsOnlyAnnouncedLocally) {
  player().clientInfo.nickName = "Pip";
  std::vector<std::string> lines;
  // The handler writes to `lines` by reference, so `lines` is declared first and outlives the
  // subscription.
  const Subscription chat = ServerMessage::chatLinePosted.Connect(
      [&](const std::string& line, Definition::ChatType) { lines.push_back(line); });
  GetHeroWindow::instance->Init(10004);
  GetHeroWindow::instance->Init(leonID);
  player().enableContentMap["EnableChatEvent"] = false;
  GetHeroWindow::instance->Init(10002);
  // Three heroes are announced in the local chat, but one announcement goes to the server. The
  // last is held back by the switched-off chat event, and one of the first two is the tutorial's
  // hero.
  EXPECT_THAT(lines, ElementsAre("Pip&10004", "Pip&10001", "Pip&10002"));
  EXPECT_EQ(Requests<REQUEST_SAVE_CHAT>().size(), 1u);

  // By now the opening effect has ended. The window was started three times, yet one model stands
  // at the spawn point, so each start must clear away the one before.
  RunSeconds(3);
  EXPECT_FALSE(Shown("BoxOpenEffect"));
  EXPECT_EQ(Shown("GetHeroWindow/SpawnPoint")->Children().size(), 1u);
}

TEST_F(HeroWindows, ATeamsToolTipShowsItsHeroes) {
  AddHero(leonID, 7);
  AddHero(10002, 12);
  const Ref<HerosToolTip> tip = Node::Create("Team", canvas)->Add<HerosToolTip>();
  // Two heroes are handed over, so the second icon shows level 12 and the third stays hidden.
  tip->SetInfo(player().heroInfoMap);
  tip->OpenToolTip();
  EXPECT_EQ(TextOf("HerosToolTip/HeroIcon2"), "12");
  EXPECT_FALSE(Shown("HerosToolTip/HeroIcon3"));
}

}  // namespace
