// The deck screen's list of heroes, with its class tabs and entry conditions.
#include "base/strings.hpp"
#include "content/tables/global_data.hpp"
#include "engine/services/preferences.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_view.hpp"
#include "heroes/deck/select_hero_item.hpp"
#include "heroes/deck/select_hero_window.hpp"
#include "net/requests/modes.hpp"
#include "net/server_message.hpp"
#include "ui/player/game_day.hpp"
#include "ui/player/look_ups.hpp"
#include "ui/text/vocabulary.hpp"
#include "ui/widgets/looks.hpp"

using Definition::ClassType;
using Definition::EntryCondition;
using MsgStruct::HeroInfo;

namespace {

const MonsterAttribute& RowOf(const HeroInfo& hero) { return GlobalData::instance->MonsterAttributeMap(hero.iD); }

// Highest level first. Heroes of equal level keep the order in which heroInfoMap yields them,
// since a multimap inserts equal keys after those present.
std::vector<HeroInfo> HeroesByLevel() {
  std::multimap<int, HeroInfo, std::greater<>> byLevel;
  for (const auto& [uid, hero] : ServerMessage::instance->heroInfoMap) byLevel.emplace(hero.lv, hero);
  const auto heroes = byLevel | std::views::values;
  return {heroes.begin(), heroes.end()};
}

}  // namespace

// The banner shares a column with the list, which makes room for it.
void SelectHeroWindow::SetEntryCondition(EntryCondition condition) {
  const bool hasBanner = condition != EntryCondition::None;
  entryConditionBg->SetShown(hasBanner);
  if (hasBanner) entryConditionText->SetText(GlobalMethod::EntryConditionToString(condition));
}

bool SelectHeroWindow::IsValidEntryCondition(EntryCondition condition, const MonsterAttribute& monsterAttribute) {
  return GlobalMethod::MayEnterUnder(condition, monsterAttribute);
}

SelectHeroWindow::HeroUIDs SelectHeroWindow::UsedDefendingChampionHeros() {
  // The list counts only on the day it was saved, by the server's clock. A day later it reads as
  // empty, though the stored string remains.
  if (GlobalMethod::GetSavedDateTime(ServerMessage::kDCHeroSaveDate).Date() != ServerMessage::Now().Date()) return {};
  const std::string saved = Preferences::GetString(ServerMessage::kDCHeroUIDList);
  HeroUIDs used;
  for (const std::string_view piece : Split(saved, '-')) {
    // Pieces that are not numbers are skipped: 12-x-34 gives 12 and 34.
    if (const auto uid = ParseNumber<int64_t>(piece)) used.push_back(*uid);
  }
  return used;
}

bool SelectHeroWindow::MayJoin(const HeroInfo& hero) const {
  // This condition depends on the hero's uid, while IsValidEntryCondition sees only the table row,
  // so it is settled here.
  if (entryCondition == EntryCondition::LImitUsedDefingChampion) {
    return std::ranges::count(UsedDefendingChampionHeros(), hero.uID) == 0;
  }
  return IsValidEntryCondition(entryCondition, RowOf(hero));
}

SelectHeroWindow::HeroUIDs SelectHeroWindow::ApplyEntryConditionHeros(const HeroUIDs& heroUIDs) const {
  // Works on a copy; the heroes that may join keep their order.
  HeroUIDs allowed = heroUIDs;
  std::erase_if(allowed, [this](int64_t uid) { return !MayJoin(ServerMessage::HeroInfoMap(uid)); });
  return allowed;
}

void SelectHeroWindow::RefreshItemList(ClassType selectClassType) {
  selectedClassType = selectClassType;
  // Must come before the new entries: itemListMap holds one entry for each uid, so adding first
  // would overwrite the references needed to destroy the old nodes.
  DestroyItemList();

  std::vector<HeroInfo> heldBack;
  for (const HeroInfo& hero : HeroesByLevel()) {
    // None stands for the tab of all classes. On other tabs, heroes of a different class stay
    // listed but cannot be used.
    const bool fitsTab = selectClassType == ClassType::None || selectClassType == RowOf(hero).classType;
    if (fitsTab && MayJoin(hero)) {
      AddListEntry(hero, true);
    } else {
      heldBack.push_back(hero);
    }
  }
  // Held back until now so that usable heroes lead, with both groups still sorted by level. If the
  // hero of level 25 is barred, levels 30, 25 and 20 are listed as 30, 20, 25.
  for (const HeroInfo& hero : heldBack) AddListEntry(hero, false);
}

void SelectHeroWindow::AddListEntry(const HeroInfo& hero, bool isUseable) {
  const Ref<Node> box = itemBox->Copy(itemBox->parent());
  box->name = "ItemList" + RowOf(hero).name;
  const Ref<SelectHeroItem> entry = box->Get<SelectHeroItem>();
  itemListMap[hero.uID] = entry;
  entry->Init(SelectHeroItem::Mode::list, RowOf(hero), hero, isUseable);
}

void SelectHeroWindow::DestroyItemList() {
  // The map is emptied before the first node goes, so code that runs during the removal finds no
  // dying entries in it.
  for (const auto& [uid, entry] : std::exchange(itemListMap, {})) {
    // The node may already be gone, which leaves the reference empty.
    if (!entry) continue;
    entry->node().Hide();  // frees its cell at once
    entry->node().Destroy();
  }
}

void SelectHeroWindow::ActiveTab(Node& tab, ClassType type) {
  GlobalMethod::ChangeTab(tab, activeTab, *itemListBg);
  RefreshItemList(type);
  // RefreshItemList leaves the scroll position alone, so a refresh within the same tab does not
  // jump; only a change of tab starts from the top.
  itemListTrRectTr->node().GetAbove<ScrollView>()->ScrollToTop();
}
