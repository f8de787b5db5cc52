/*
 * Tests the inventory in its viewing, equipping and selling modes, the windows that enchant items
 * and feed runes, the price and experience rules behind the feeding, and the item tool tip. Lists
 * are compared as row name and uid together, since uids follow the order in which a test adds its
 * records. Actions that cost or sell something run from a tap, often through a confirmation, to a
 * request and then a served answer. Many tests change the selection, close a window or tap again
 * in between, and the answer must still apply to what was sent.
 */
#include "base/format.hpp"
#include "content/tables/growth_rules.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "heroes/detail/hero_info_window.hpp"
#include "heroes/enchant/enchant_item_window.hpp"
#include "heroes/enchant/enchant_rune_window.hpp"
#include "heroes/inventory/inventory_window.hpp"
#include "tests/heroes/growth_test.hpp"
#include "ui/dialogs/input_box.hpp"
#include "ui/widgets/item_tool_tip.hpp"

namespace {

using namespace MsgStruct;
using namespace Definition;
using testing::ElementsAre;
using testing::HasSubstr;

class ItemWindows : public GrowthTest {
 protected:
  static InventoryWindow& inventory() { return *InventoryWindow::instance; }

  // Gives the shown rows as "name=uid". Together the two parts check the group that a row fell
  // into, its place in the list and the record behind it.
  static std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (const Ref<ItemListItem>& row : inventory().ItemBoxList.All()) {
      if (row->node().IsShown()) rows.push_back(Format("{0}={1}", row->node().name, row->uid()));
    }
    return rows;
  }

  // Types into the input box and confirms it; the box must already be open, as it is after a tap
  // on `BtnModify`.
  void EnterCount(const std::string& text) {
    InputBox::instance->node().GetBelow<TextInput>()->SetText(text);
    InputBox::instance->MessageConfirm();
    RunFrames();
  }
};

TEST_F(ItemWindows, WhatFitsTheSlotIsListedFirstAndWhatIsWornIsNot) {
  // By uid: 1 too high, 2 and 3 twins, 4 a bow, 5 better, 6 in the slot, 7 in another slot, 8 a ring.
  for (int id : {21105, 21101, 21101, 21201, 21102, 21101, 22001, 24001}) AddItem(id);
  // This record has a count of 0, and no row may appear for it.
  AddItem(21103, 0);
  HeroInfo& hero = AddHero(leonID, 6);
  hero.equipedItemUIDs = std::vector<int64_t>{6, 7, 0, 0};
  // The item's own position is set along with the hero's slot, so that both sides say it is worn.
  player().itemInfoMap.at(6).position = 1;

  inventory().ShowEquipItemMode(1, hero);
  // While a slot is being filled, the rune tab has no effect: the rows below are still equipment.
  Tap("TabRune");
  // Row numbers run on across both groups and pass over one in between, so the fitting rows end at
  // 3 and the others start at 5. Uids 6 and 7 are worn and 9 is empty, so none of them is listed.
  EXPECT_THAT(Rows(), ElementsAre("EquipableItem1=5", "EquipableItem2=2", "EquipableItem3=3", "UnEquipableItem5=1",
                                  "UnEquipableItem6=8", "UnEquipableItem7=4"));
  EXPECT_TRUE(Shown("ItemInfoSlot1/BtnUnequip"));
  Tap("UnEquipableItem5");
  // The hero is level 6, so the required level of 32 is shown in red and no equip button is
  // offered.
  EXPECT_EQ(TextOf("ItemInfoSlot2/EquipLevel"), "<color=red>Level 32</color>");
  EXPECT_FALSE(Shown("ItemInfoSlot2/BtnEquip"));

  inventory().ShowViewMode();
  // Of nine records, the two worn ones and the empty one are left out, which leaves 6.
  EXPECT_EQ(Rows().size(), 6u);
}

TEST_F(ItemWindows, ARuneComesOffForCrystalsBeforeAnotherGoesOn) {
  AddRune(40101, 9);
  AddRune(fireAttackRuneID);
  AddRune(fireHpRuneID);
  // The tables have no rune of this id, so its record is passed over and never becomes a row.
  AddRune(12345);
  RuneInfo& worn = AddRune(fireAttackRuneID);
  worn.position = 2;
  HeroInfo& hero = AddHero(leonID, 1);
  hero.equipedRuneUIDs[1] = worn.uid;

  inventory().ShowEquipRuneMode(2, hero);
  // The worn rune, uid 5, is missing from the list, and the rune that does not suit this hero
  // comes last in spite of its level of 9.
  EXPECT_THAT(Rows(), ElementsAre("EnableRune1=3", "EnableRune2=2", "DisableRune4=1"));
  Tap("EnableRune1");
  // The slot is still taken, so even a fitting rune cannot be put on yet.
  EXPECT_FALSE(Shown("ItemInfoSlot2/BtnEquip"));
  // With 9 crystals the tap brings up no question, and with 10 it does.
  player().clientInfo.crystal = 9;
  Tap("ItemInfoSlot1/BtnUnequip");
  EXPECT_EQ(DialogText(), "");
  player().clientInfo.crystal = 10;
  Tap("ItemInfoSlot1/BtnUnequip");
  ConfirmBox::instance->MessageYes();
  EXPECT_EQ(Requests<REQUEST_HERO_UNEQUIP_RUNE>().at(0).runeUID, worn.uid);

  // The rune is worn until the answer comes: a second tap must not pay again, nor be refused.
  Tap("ItemInfoSlot1/BtnUnequip");
  // The button may be dead or may ask again; either is accepted, as long as no second request goes
  // out.
  if (ConfirmBox::instance->IsActive()) ConfirmBox::instance->MessageYes();
  EXPECT_EQ(Requests<REQUEST_HERO_UNEQUIP_RUNE>().size(), 1u);
}

TEST_F(ItemWindows, APanelOutlastsItsTabButNotTheRunes) {
  AddItem(sunfireSwordID, 1, 3);
  AddItem(ENCHANT_STONE_ID, 4);
  inventory().ShowViewMode();
  Tap("EquipableItem1");
  EXPECT_THAT(TextOf("ItemInfoSlot1/LeftStat"), HasSubstr("+117\n"));
  Tap("TabUseableItem");
  Tap("TabEquipment");
  // The panel stayed open through both tab changes, so this tap on the same item closes it and the
  // name is empty.
  Tap("EquipableItem1");
  EXPECT_EQ(TextOf("ItemInfoSlot1/Name"), "");

  Tap("EquipableItem1");
  Tap("TabUseableItem");
  // The row name is the same on both tabs, but here it is the enchant stone, which takes over the
  // open panel. It has no level to be worn at, so that label must be cleared and not left from the
  // sword.
  Tap("EquipableItem1");
  EXPECT_EQ(TextOf("ItemInfoSlot1/Name"), "Enchant Stone");
  EXPECT_EQ(TextOf("ItemInfoSlot1/EquipLevel"), "");
  // The rune tab empties the panel, unlike the change between the two item tabs.
  Tap("TabRune");
  EXPECT_EQ(TextOf("ItemInfoSlot1/Name"), "");
}

TEST_F(ItemWindows, ASoulStoneInAPanelIsFramedByItsGrade) {
  AddItem(25003, 2);
  inventory().ShowViewMode();
  Tap("TabSoulStone");
  Tap("EquipableItem1");
  // The frame is a sprite chosen by grade, and the count beside it is that of the stack.
  EXPECT_EQ(Shown("ItemInfoSlot1/Mask")->Get<Image>()->sprite().name, "UI/UIMain/ItemGradeBg4");
  EXPECT_EQ(TextOf("ItemInfoSlot1/Count"), "2");
}

TEST_F(ItemWindows, AListAndItsPanelSayARunesLevelButAHerosSlotOnlyFromTheFirst) {
  AddRune(fireAttackRuneID, 0);
  inventory().ShowViewMode();
  Tap("TabRune");
  // A row's contents are drawn only once it is in view, so time passes before its text is read.
  RunSeconds(0.5f);
  EXPECT_EQ(TextOf("EnableRune1/Count"), "Lv 0");
  Tap("EnableRune1");
  EXPECT_EQ(TextOf("ItemInfoSlot1/Count"), "Lv 0");

  HeroInfo& hero = AddHero(leonID, 1);
  hero.equipedRuneUIDs[0] = AddRune(fireHpRuneID, 0).uid;
  HeroInfoWindow::instance->Init(GlobalData::instance->MonsterAttributeMap(leonID), hero.uID);
  // The hero's slot leaves the label empty at level 0, where the list and the panel write "Lv 0".
  EXPECT_EQ(Shown("EquipRuneSlot1")->Find<Label>("Count")->text(), "");
}

TEST_F(ItemWindows, OnlyTheRowsInViewAreDrawn) {
  // 120 rows are far more than fit in view. All of them exist as nodes, but the icon is there only
  // for rows in view, and it goes away again when the row scrolls out.
  for (int count = 0; count < 120; ++count) AddItem(21101);
  inventory().ShowViewMode();
  RunSeconds(0.5f);
  EXPECT_TRUE(Shown("EquipableItem1/Icon"));
  EXPECT_FALSE(Shown("EquipableItem120/Icon"));
  Shown("InventoryWindow/List")->GetBelow<ScrollView>()->ScrollToBottom();
  RunFrames(3);
  EXPECT_FALSE(Shown("EquipableItem1/Icon"));
  EXPECT_TRUE(Shown("EquipableItem120/Icon"));
}

TEST_F(ItemWindows, ASaleRemovesWhatWasSentWhateverIsChosenMeanwhile) {
  const int64_t keyUID = AddItem(26001).uID;
  const int64_t stonesUID = AddItem(ENCHANT_STONE_ID, 5).uID;
  const int64_t oreUID = AddItem(MINERAL_STONE_ID, 25).uID;
  inventory().ShowViewMode();
  Tap("TabUseableItem");
  Tap("BtnSellMode");
  Tap("EquipableItem2");
  EXPECT_THAT(DialogText(), HasSubstr("cannot be sold"));

  Tap("EquipableItem3");
  // 26 is more than the 25 in the stack and brings up a message instead of being accepted. Once
  // that is confirmed, the count can be entered again.
  Tap("BtnModify");
  EnterCount("26");
  ConfirmBox::instance->MessageYes();
  EnterCount("3");
  Tap("BtnSell");
  ConfirmBox::instance->MessageYes();
  // The choice and the tab change after the sale was sent. The answer must therefore work from
  // what was sent: 3 of the ore go, leaving 22, and the other stacks stay whole.
  Tap("EquipableItem1");
  Tap("TabRune");
  Serve(RESULT_SELL_ITEM{.GetGold = 450, .CurrUserGold = 7});

  EXPECT_EQ(ServerMessage::ItemInfoMap(oreUID).count, 22);
  EXPECT_EQ(ServerMessage::ItemInfoMap(stonesUID).count, 5);
  EXPECT_EQ(ServerMessage::ItemInfoMap(keyUID).count, 1);
  // The purse takes the total from the answer, 7, and does not add the 450 to what it held.
  EXPECT_EQ(player().clientInfo.gold, 7);
}

// The goods stay listed until the answer, so a second tap on the sale must not sell another stack of them.
TEST_F(ItemWindows, ASaleIsAskedOnceUntilItsAnswerOrRefusal) {
  const int64_t oreUID = AddItem(MINERAL_STONE_ID, 25).uID;
  inventory().ShowViewMode();
  Tap("TabUseableItem");
  Tap("BtnSellMode");
  Tap("EquipableItem1");
  for (int tap = 0; tap < 2; ++tap) {
    Tap("BtnSell");
    // The second tap may find a dead button or a new question, so the box is confirmed only if it
    // is open.
    if (ConfirmBox::instance->IsActive()) ConfirmBox::instance->MessageYes();
  }
  EXPECT_EQ(Requests<REQUEST_SELL_ITEM>().size(), 1u);

  Refuse<RESULT_SELL_ITEM>(Definition::ErrorCode::ITEM_NOT_ENOUGH_AMOUNT);
  // This closes the message about the refusal; the next confirmation is the one that sends the
  // sale.
  ConfirmBox::instance->MessageYes();
  Tap("BtnSell");
  ConfirmBox::instance->MessageYes();
  ASSERT_EQ(Requests<REQUEST_SELL_ITEM>().size(), 1u);
  Serve(RESULT_SELL_ITEM{.GetGold = 25, .CurrUserGold = 25});
  // No count was entered, so the whole stack of 25 was on sale.
  EXPECT_EQ(ServerMessage::ItemInfoMap(oreUID).count, 0);
  EXPECT_EQ(player().clientInfo.gold, 25);
}

TEST_F(ItemWindows, ASaleThatThePurseCannotHoldIsNotOffered) {
  const int64_t oreUID = AddItem(MINERAL_STONE_ID, 25).uID;
  // The purse has room for one more coin, and the stack would bring more, so the total would pass
  // the largest `int`.
  player().clientInfo.gold = std::numeric_limits<int>::max() - 1;
  inventory().ShowViewMode();
  Tap("TabUseableItem");
  Tap("BtnSellMode");
  Tap("EquipableItem1");
  Tap("BtnSell");
  EXPECT_THAT(DialogText(), HasSubstr("cannot hold"));
  // Confirming the message only closes it: nothing is sent and the stack is untouched.
  ConfirmBox::instance->MessageYes();
  EXPECT_TRUE(Requests<REQUEST_SELL_ITEM>().empty());
  EXPECT_EQ(ServerMessage::ItemInfoMap(oreUID).count, 25);

  // An empty purse has room again, so the next tap brings a different message.
  player().clientInfo.gold = 0;
  Tap("BtnSell");
  EXPECT_THAT(DialogText(), HasSubstr("Sell what"));
}

TEST_F(ItemWindows, SelectingLowGradesTakesThirtyAndANewSaleStartsEmpty) {
  AddItem(21103);
  for (int count = 0; count < 31; ++count) AddItem(21102);
  inventory().ShowViewMode();
  Tap("BtnSellMode");
  Tap("EquipableItem1");
  Tap("BtnSelectLow");
  // There are 32 swords, but one sale holds 30. The button stops at that limit, and a further tap
  // is refused with a message.
  EXPECT_EQ(TextOf("SellCount"), "30 / 30");
  EXPECT_EQ(TextOf("SellPanel/Total"), "9,000");
  Tap("EquipableItem2");
  EXPECT_THAT(DialogText(), HasSubstr("any more"));

  // Hidden directly and not through a button; the next sale must still start with nothing chosen.
  inventory().node().Hide();
  inventory().ShowViewMode();
  Tap("BtnSellMode");
  EXPECT_FALSE(Shown("SellItem"));
}

TEST_F(ItemWindows, AnEnchantUsesOneStoneRecordAndSurvivesAClose) {
  // A copy, so its enchant level stays at 5 while the live record moves on.
  const ItemInfo sword = AddItem(sunfireSwordID, 1, 5);
  const int64_t firstUID = AddItem(ENCHANT_STONE_ID, 10).uID;
  const int64_t lastStackUID = AddItem(ENCHANT_STONE_ID, 1).uID;
  inventory().ShowViewMode();
  Tap("EquipableItem1");
  Tap("ItemInfoSlot1/BtnEnchant");
  EXPECT_TRUE(Shown("AddOption"));
  Tap("EnchantItemWindow/BtnEnchant");
  EXPECT_EQ(Requests<REQUEST_ENCHANT_ITEM>().at(0).enchantStoneUID, firstUID);
  // The step from +5 to +6 also brings an option, which goes into the third place, index 2.
  Serve(RESULT_ENCHANT_ITEM{.itemUID = sword.uID, .isSuccess = true, .addStatType = Stat::Dodge, .addStatValue = 2});
  EXPECT_EQ(ServerMessage::ItemInfoMap(sword.uID).addStatTypes[2], Stat::Dodge);

  Shown("EnchantItemWindow")->Hide();
  RunFrames(2);
  EXPECT_EQ(TextOf("ItemInfoSlot1/Count"), "+6");
  // The stale copy is passed in, yet the window shows "+6" below, so it goes by the live record
  // and not by the argument.
  EnchantItemWindow::instance->Init(sword, true);
  Tap("EnchantItemWindow/BtnEnchant");
  Serve(RESULT_ENCHANT_ITEM{.itemUID = sword.uID});
  // The result is announced only after the effect has played, so the dialog is read after 2.6
  // seconds.
  RunSeconds(2.6f);
  EXPECT_THAT(DialogText(), HasSubstr("failed"));
  EXPECT_EQ(TextOf("EnchantItemWindow/Item"), "+6");
  // The answers name no costs, so the client works them out: 13,200 and 15,400 gold, which leaves
  // 971,400. The failed attempt costs as much as a success would.
  EXPECT_EQ(player().clientInfo.gold, 1'000'000 - 22 * 600 - 22 * 700);
  // The stones come from a single record: 10 - 4 - 5 leaves 1 there, and the other stack keeps its
  // own. The next attempt is turned down for want of stones.
  EXPECT_EQ(ServerMessage::ItemInfoMap(firstUID).count, 10 - 4 - 5);
  EXPECT_EQ(ServerMessage::ItemInfoMap(lastStackUID).count, 1);

  Tap("EnchantItemWindow/BtnEnchant");
  EXPECT_THAT(DialogText(), HasSubstr("enchant stones"));
}

TEST_F(ItemWindows, OnlyTheRunesThatWereSentAreFed) {
  const RuneInfo first = AddRune(fireAttackRuneID);
  const RuneInfo second = AddRune(fireHpRuneID);
  const int64_t grownUID = AddRune(fireHpRuneID, 3).uid;
  AddRune(40101);
  for (int count = 0; count < 11; ++count) AddRune(fireAttackRuneID);
  EnchantRuneWindow::instance->Init(first, true);
  // One rune is chosen by hand before the button fills the rest; the total stops at 10 although
  // more runes are left.
  Tap("difRune11");
  Tap("BtnSelect");
  EXPECT_EQ(TextOf("Selected"), "Selected Rune 10 / 10");
  EXPECT_EQ(TextOf("EnchantRuneWindow/Price"), "20,000");

  // The dim background closes it without `MessageClose`.
  Shown("EnchantRuneWindow")->Hide();
  // The ten runes chosen for the first window must be forgotten here, or they would be sent along
  // with this one.
  EnchantRuneWindow::instance->Init(second, true);
  Tap("sameRune0");
  Tap("EnchantRuneWindow/BtnEnchant");
  EXPECT_THAT(Requests<REQUEST_ENCHANT_RUNE>().at(0).materialRuneUIDList, ElementsAre(grownUID));
  // Chosen after the request went out, so it must survive the answer. Of 15 runes only the one
  // that was sent is removed, which leaves 14.
  Tap("difRune1");
  Serve(RESULT_ENCHANT_RUNE{.runeUID = second.uid, .runeLv = 2, .runeExp = 1});
  EXPECT_EQ(player().runeInfoMap.size(), 14u);
  EXPECT_FALSE(player().runeInfoMap.contains(grownUID));
  EXPECT_EQ(TextOf("LevelAndExp"), "Lv 2\nExp 1 / 5");
}

// A level 1 rune is worth 1, or 2 when it matches the fed rune, so the first case goes from 4 to 4
// + 2 + 1 = 7. In the second, 2 + 14 = 16 exactly pays for levels 1 to 4 and leaves 0. In the
// third, the top level is reached and the surplus is dropped.
TEST_F(ItemWindows, FeedingCarriesExperienceOverUpToTheTopLevel) {
  const auto rune = [](int id, int lv, int exp = 0) {
    RuneInfo made(id);
    made.lv = lv;
    made.exp = exp;
    return made;
  };
  const struct {
    RuneInfo fed;
    std::vector<RuneInfo> materials;
    int price, lv, exp;
  } cases[] = {
      {rune(fireHpRuneID, 3, 4), {rune(fireHpRuneID, 1), rune(fireAttackRuneID, 1)}, 3'000, 3, 7},
      {rune(fireHpRuneID, 1, 2), {rune(fireHpRuneID, 6)}, 14'000, 4, 0},  // 18 * 0.4 is cut to 7 before it doubles
      {rune(fireHpRuneID, 9, 69), {rune(fireAttackRuneID, 10)}, 28'000, 10, 0},
  };
  for (const auto& [fed, materials, price, lv, exp] : cases) {
    const Rules::RuneFeed feed = Rules::FeedRune(*GlobalData::instance, fed, materials);
    EXPECT_EQ(std::tuple(feed.price, feed.lv, feed.exp), std::tuple(price, lv, exp));
  }
  EXPECT_EQ(Rules::RuneSellPrice(*GlobalData::instance, 6), 7'000);
}

}  // namespace

namespace {

TEST_F(ItemWindows, AnItemCardIsMadeOnceWhereTheIconFirstStood) {
  const Ref<Node> icon = Node::Create("RewardIcon", canvas);
  const Ref<ItemToolTip> tip = icon->Add<ItemToolTip>();
  icon->SetPosition({600, 300, 0});
  tip->OpenToolTip();
  const Ref<Node> card = Shown("ItemToolTip");
  EXPECT_EQ(card->Find<Label>("ItemName")->text(), "") << "nothing was handed over";
  // The card stands 185 to the left of the icon and 60 above it, so an icon at (600, 300) puts it
  // at (415, 360).
  EXPECT_LT(glm::distance(card->position(), Vec3(600 - 185, 300 + 60, 0)), 0.1f);

  tip->CloseToolTip();
  EXPECT_FALSE(card->IsShown());
  // Moving the icon does not move the card: opening again reuses the same node at the first
  // position, and only its contents are renewed.
  icon->SetPosition({100, 100, 0});
  tip->SetItemInfo(GlobalData::instance->ItemAttributeMap(21104));
  tip->OpenToolTip();
  EXPECT_EQ(Shown("ItemToolTip"), card);
  EXPECT_NE(card->Find<Label>("ItemName")->text(), "");
  EXPECT_LT(glm::distance(card->position(), Vec3(600 - 185, 300 + 60, 0)), 0.1f);
}

}  // namespace
