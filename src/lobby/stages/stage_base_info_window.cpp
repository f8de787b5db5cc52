/*
 * Fills the groups that the entry windows share and leads from them to the deck screen. A derived
 * window calls BeginEntry, which records it under its mode, and then fills the groups it needs.
 * The shared next button finds that record through HuntWindow's mode and calls the window's own
 * MessageNext. ShowPlayCount must have run before ChooseDeck, which judges the plays by the counts
 * stored there.
 */
#include "lobby/stages/stage_base_info_window.hpp"

#include "base/format.hpp"
#include "base/numbers.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "heroes/deck/select_hero_window.hpp"
#include "lobby/map/hunt_window.hpp"
#include "lobby/map/map_markers.hpp"
#include "lobby/stages/monster_tool_tip.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"
#include "ui/widgets/item_slot.hpp"

namespace {

// Counted from 0: the slots 0 to 2 take ordinary enemies, and the boss goes to the node Enemy4.
constexpr int bossSlot = 3;
constexpr int bestGrade = 5;

// Appends matches in the group's order until the preview is full. An id of 0 is an unused place in
// the group and is never looked up.
void AddToPreview(const ItemGroupAttribute& group, std::vector<int>& preview, int maxCount,
                  std::predicate<const ItemAttribute&> auto matches) {
  for (const int itemID : group.itemIDList) {
    if (itemID == 0 || CountOf(preview) >= maxCount) continue;
    const ItemAttribute& item = GlobalData::instance->ItemAttributeMap(itemID);
    if (matches(item)) preview.push_back(item.id);
  }
}

// An id of 0 stands for no enemy: the picture is switched off and the table is not asked.
void ShowEnemy(Image& icon, int monsterID, int level, bool isBoss) {
  icon.SetEnabled(monsterID != 0);
  if (monsterID == 0) return;
  const MonsterAttribute& row = GlobalData::instance->MonsterAttributeMap(monsterID);
  // A hero row in the boss slot uses the icon name with "01" appended; in the other slots the name
  // is used unchanged.
  const bool isHero = isBoss && row.heroType == Definition::HeroType::Hero;
  icon.SetSprite(AssetBundleLoader::LoadSprite(isHero ? row.iconName + "01" : row.iconName));
  icon.node().GetOrAdd<MonsterToolTip>()->SetInfo(row, level);
}

}  // namespace

StageBaseInfoWindow::StageBaseInfoWindow()
    : titleText(this, "Title"),
      stageName(this, "IntroNEnemy/StageName"),
      stageExplain(this, "IntroNEnemy/StageExplain"),
      useStamina(this, "IntroNEnemy/StaminaInfoGroup/UseStamina"),
      playCountText(this, "PlayCount/PlayCountText"),
      conditionExplain(this, "RightUI/Condition/ConditionExplain") {}

void StageBaseInfoWindow::MessageClose() { GlobalMethod::CloseFunc(node(), true); }

void StageBaseInfoWindow::Init(int id) {
  stageID = id;
  Open();
}

void StageBaseInfoWindow::BeginEntry(Definition::Mode mode, int id, bool enableScaleAni) {
  // Named with its class so that the base version runs. A virtual call could reach an override
  // that itself calls BeginEntry, and so never end.
  StageBaseInfoWindow::Init(id);
  windowOfMode[mode] = this;
  // MessageBaseNext looks up the window by this mode, so it must match the key recorded above.
  HuntWindow::instance->mode = mode;
  GlobalPropertie::instance->lastStageID = id;
  GlobalPropertie::instance->newStageID = 0;
  MapNewIcon::instance->Init();
  GlobalMethod::OpenFunc(node(), enableScaleAni);
}

// Does nothing when the mode has recorded no window or the recorded one is gone.
void StageBaseInfoWindow::MessageBaseNext() {
  const auto found = windowOfMode.find(HuntWindow::instance->mode);
  if (found != windowOfMode.end() && found->second) found->second->MessageNext();
}

// Stamina is checked first. A player short of both therefore does not get the message about the
// plays.
void StageBaseInfoWindow::ChooseDeck(Definition::Mode mode, int staminaCost,
                                     Definition::EntryCondition condition) const {
  if (!GlobalMethod::StaminaCheck(staminaCost)) return;
  if (!HasPlaysLeft()) return ConfirmBox::Notify(Localization("ConfirmBox/참여기회_부족"));
  SelectHeroWindow::instance()->Init(mode, stageID, condition);
}

// With a limit of 3 and 5 plays made, the line reads 0/3. A limit of 0 or less hides the line and
// leaves todayPlayCount as it was, which HasPlaysLeft then ignores.
void StageBaseInfoWindow::ShowPlayCount(int playedToday, int limit) {
  maxPlayCount = std::max(limit, 0);
  playCountGroup->SetShown(maxPlayCount > 0);
  if (maxPlayCount == 0) return;
  todayPlayCount = std::max(playedToday, 0);
  const int left = std::max(maxPlayCount - todayPlayCount, 0);
  playCountText->SetText(Format("{0}: {1}/{2}", Localization("Basic/남은_기회"), left, maxPlayCount));
}

void StageBaseInfoWindow::SetEntryCondition(Definition::EntryCondition condition) {
  conditionGo->Show();
  conditionExplain->SetText(GlobalMethod::EntryConditionToString(condition));
}

void StageBaseInfoWindow::SetAppearMonsterIcons(int monsterLevel, std::span<const int> monsterIDs, int bossID) {
  enemyGroup->Show();
  for (int slot = 0; slot <= bossSlot; ++slot) {
    const bool isBoss = slot == bossSlot;
    // With two ids and a boss, Enemy3 gets 0 and is hidden, while the boss still stands in Enemy4.
    const int monsterID = isBoss ? bossID : HasIndex(monsterIDs, slot) ? monsterIDs[slot] : 0;
    ShowEnemy(*enemyGroup->Find<Image>(Format("EnemyList/Enemy{0}", slot + 1)), monsterID, monsterLevel, isBoss);
  }
}

void StageBaseInfoWindow::SelectGrade(const ItemGroupAttribute& group, std::vector<int>& preview, int grade,
                                      int maxCount) {
  AddToPreview(group, preview, maxCount, [grade](const ItemAttribute& item) { return item.itemGrade == grade; });
}

std::vector<int> StageBaseInfoWindow::RewardPreview(const ItemGroupAttribute& group) {
  std::vector<int> preview;
  AddToPreview(group, preview, previewSlots,
               [](const ItemAttribute& item) { return item.itemType == Definition::ItemType::SoulStone; });
  // In a group without soul stones, two items of grade 5 and three of grade 4 fill the four slots
  // with both fives and the first two fours.
  for (int grade = bestGrade; grade >= 1; --grade) SelectGrade(group, preview, grade, previewSlots);
  return preview;
}

void StageBaseInfoWindow::SetGetableItemInfo(int rewardItemGroupID) {
  const ItemGroupAttribute* group = GlobalData::instance->ItemGroupAttributeMap(rewardItemGroupID);
  // An unknown group gives an empty preview, which hides all the slots.
  const std::vector<int> preview = group ? RewardPreview(*group) : std::vector<int>();
  for (int i = 0; i < previewSlots; ++i) {
    ItemSlot& slot = *iconGroup->Find<ItemSlot>(Format("GetableItemIcon{0}", i + 1));
    // The slots are reused from one stage to the next, so the previous item is removed first.
    slot.Clear();
    // An empty slot would still draw its frame: only the slots that the preview fills are shown.
    slot.node().SetShown(HasIndex(preview, i));
    if (HasIndex(preview, i)) slot.Show(GlobalData::instance->ItemAttributeMap(preview[i]));
  }
}
