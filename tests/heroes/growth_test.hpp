// The hero and item windows on a canvas of their own, and a player whose answers the test writes.
#pragma once

#include "app/components.hpp"
#include "base/strings.hpp"
#include "engine/ui/button.hpp"
#include "tests/support/game_test.hpp"

// Tests add records straight to the player, open a window, tap by node name, and then serve or
// refuse the answer themselves.
class GrowthTest : public GameTest {
 protected:
  static constexpr int leonID = 10001;  // a warrior of fire
  static constexpr int sunfireSwordID = 21104;
  static constexpr int fireAttackRuneID = 40201;
  static constexpr int fireHpRuneID = 40205;

  GrowthTest() {
    RegisterGameComponents();
    context().mode = Definition::Mode::MainScene;
    canvas = MakeWithParts("<Canvas/>");
    // The windows must stand under `canvas`, because `Shown` begins its search there.
    for (const char* window : {"HeroWindow", "HeroInfoWindow", "HeroAwakeBuyWindow", "GetHeroWindow", "InventoryWindow",
                               "EnchantItemWindow", "EnchantRuneWindow"}) {
      Instantiate(Template{window}, canvas);
    }
    player().clientInfo.gold = 1'000'000;
  }

  // These hold until their map grows.
  MsgStruct::HeroInfo& AddHero(int heroID, int lv) {
    // Heroes, items and runes share one counter, so the first record added gets uid 1 and no two
    // kinds share a uid. Zero is left to mean an empty slot.
    ++lastUID;
    return player().heroInfoMap[lastUID] = {.uID = lastUID,
                                            .iD = heroID,
                                            .lv = lv,
                                            .equipedItemUIDs = std::vector<int64_t>(4),
                                            .awakedPieceUIDs = std::vector<int64_t>(9),
                                            .skillLevels = std::vector<int32_t>(3, 1),
                                            .equipedRuneUIDs = std::vector<int64_t>(2)};
  }

  // A count of 0 still makes a record, as for a stack that has been used up.
  MsgStruct::ItemInfo& AddItem(int itemID, int count = 1, int enchantLv = 0) {
    MsgStruct::ItemInfo item(itemID, count);
    item.uID = ++lastUID;
    item.enchantLv = enchantLv;
    return player().itemInfoMap[item.uID] = item;
  }

  MsgStruct::RuneInfo& AddRune(int runeID, int lv = 1) {
    MsgStruct::RuneInfo rune(runeID);
    rune.uid = ++lastUID;
    rune.lv = lv;
    return player().runeInfoMap[rune.uid] = rune;
  }

  // Each name lies anywhere below the one before, and is shown.
  Ref<Node> Shown(std::string_view path) const {
    // A name that is not found leaves the reference null, so `EXPECT_FALSE(Shown(...))` tests for
    // absence. `TextOf` and `Tap` dereference the result and need a path that is shown.
    Ref<Node> found = canvas;
    for (std::string_view name : Split(path, '/')) {
      if (found) found = found->Search(name);
    }
    return found;
  }
  std::string TextOf(std::string_view path) const { return Shown(path)->GetBelow<Label>()->text(); }

  // A disabled button swallows the tap, as it would in play. The click is called directly, so no
  // pointer position or overlap matters, and one frame runs afterwards.
  void Tap(std::string_view path) {
    const Ref<Button> button = Shown(path)->Get<Button>();
    if (button->IsEnabled()) button->OnClick({});
    RunFrames();
  }

  Ref<Node> canvas;
  int64_t lastUID = 0;
};
