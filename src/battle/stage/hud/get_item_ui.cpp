/*
 * Keeps the loot counts of a run in step with their labels. SetInstance publishes the component
 * and hides it; Init then zeroes the counts and chooses the rows by mode, after which AddItem and
 * AddCoin raise one count at a time.
 */
#include "battle/stage/hud/get_item_ui.hpp"

#include "base/format.hpp"
#include "battle/stage/areas/monster_list_spawner.hpp"
#include "battle/stage/hud/hud_looks.hpp"
#include "engine/ui/label.hpp"

namespace {

void Raise(int& count, Label& label, int amount = 1) {
  count += amount;
  label.SetText(ToText(count));
  Pop(label.node(), 2, 1, 0.3f);
}

void Reset(int& count, Label& label, bool isShown) {
  count = 0;
  label.SetText("0");
  // The label's parent is switched, so the whole row goes and not just its number.
  label.node().parent()->SetShown(isShown);
}

}  // namespace

void GetItemUI::SetInstance() {
  instance = this;
  node().Hide();
}

void GetItemUI::Init(Definition::Mode mode) {
  const bool isMine = mode == Definition::Mode::Mine;
  const bool isDefender = mode == Definition::Mode::Defender;
  // All five counts are zeroed whatever the mode, so nothing is left over from an earlier run.
  Reset(mineralCount, *mineralCountText, isMine);
  Reset(enchantStoneCount, *enchantStoneCountText, isMine);
  Reset(awakeStoneCount, *awakeStoneCountText, isMine);
  Reset(crystalCount, *crystalCountText, isMine);
  Reset(goldCount, *goldCountText, isDefender);
  node().SetShown(isMine || isDefender);
}

void GetItemUI::AddItem(DataType::DropItemType itemType) {
  switch (itemType) {
    case DataType::DropItemType::Crystal: return Raise(crystalCount, *crystalCountText);
    case DataType::DropItemType::EnchantStone: return Raise(enchantStoneCount, *enchantStoneCountText);
    case DataType::DropItemType::Mineral: return Raise(mineralCount, *mineralCountText);
    case DataType::DropItemType::AwakeStone: return Raise(awakeStoneCount, *awakeStoneCountText);
    default: return;
  }
}

void GetItemUI::AddCoin() {
  // Without a spawner there is no price to add. At 15 gold per monster, two calls bring the count
  // from 0 to 30.
  if (MonsterListSpawner::instance) Raise(goldCount, *goldCountText, MonsterListSpawner::instance->GetGoldPerMonster());
}
