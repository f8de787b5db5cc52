/*
 * Answers questions about the player from `ServerMessage` and about the design data from
 * `GlobalData`, without changing either. Player records are keyed by unique ID while callers know
 * the design ID, so hero and item questions go through the scan in `FirstWithID`. The soul stone
 * IDs are gathered here but stored by the host, and `GetSoulStoneIDFromItemGroup` reads them from
 * there.
 */
#include "ui/player/look_ups.hpp"

#include <algorithm>

#include "content/tables/global_data.hpp"
#include "net/server_message.hpp"
#include "ui/global_method.hpp"

namespace GlobalMethod {
namespace {

using namespace Definition;

// Gives a copy, so changes to it do not reach the player's state. If several records share the ID,
// the first in the map's order answers; if none has it, the value-initialized record supplies the
// zeros that callers rely on.
template <class Record>
Record FirstWithID(const OrderedMap<int64_t, Record>& owned, int id) {
  for (const auto& [uid, record] : owned) {
    if (record.iD == id) return record;
  }
  return {};
}

bool Holds(const auto& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

// The fallback limit of 0 leaves a mode open when the design data sets no limit.
bool HasLevelFor(const std::string& limitKey) {
  return ServerMessage::instance->clientInfo.accountLevel >= GlobalData::instance->ConfigAttributeMapToInt(limitKey, 0);
}

// A single lost match already makes this false, through `LoseCount`.
bool IsUnplayed(const auto& arena) {
  return arena.Grade == 1 && arena.Exp == 0 && arena.WinCount == 0 && arena.LoseCount == 0;
}

}  // namespace

MsgStruct::HeroInfo GetHeroInfo(int heroID) { return FirstWithID(ServerMessage::instance->heroInfoMap, heroID); }

// The test for 0 is needed because an absent hero's record also has ID 0, which would make hero 0
// look owned.
bool IsOwnHero(int heroID) { return heroID != 0 && GetHeroInfo(heroID).iD == heroID; }

int GetItemCount(int itemID) { return FirstWithID(ServerMessage::instance->itemInfoMap, itemID).count; }

int64_t GetItemUID(int itemID) { return FirstWithID(ServerMessage::instance->itemInfoMap, itemID).uID; }

bool MayEnterUnder(EntryCondition condition, const MonsterAttribute& hero) {
  const ClassType classType = hero.classType;
  switch (condition) {
    // Tests for the opposite gender, so a hero that is neither passes both gender conditions.
    case EntryCondition::OnlyMan: return hero.gender != Gender::Woman;
    case EntryCondition::OnlyWoman: return hero.gender != Gender::Man;
    case EntryCondition::OnlyWarrior: return classType == ClassType::Warrior;
    case EntryCondition::OnlyArcher: return classType == ClassType::Archer;
    case EntryCondition::OnlyWizard: return classType == ClassType::Wizard;
    // `Limit` shuts out one class, where `Only` shuts out all the others: an archer passes
    // `LimitWarrior` and fails `OnlyWarrior`.
    case EntryCondition::LimitWarrior: return classType != ClassType::Warrior;
    case EntryCondition::LimitArcher: return classType != ClassType::Archer;
    case EntryCondition::LimitWizard: return classType != ClassType::Wizard;
    default: return true;
  }
}

bool DeckMayEnterUnder(EntryCondition condition) {
  const PlayerState& player = *ServerMessage::instance;
  return std::ranges::all_of(player.stageHeroUIDs, [&](int64_t uid) {
    // A deck entry without a hero record counts as allowed, and the test keeps `at` from throwing.
    // An empty deck passes too.
    return !player.heroInfoMap.contains(uid) ||
           MayEnterUnder(condition, GlobalData::instance->MonsterAttributeMap(player.heroInfoMap.at(uid).iD));
  });
}

int GetAwakePieceCount() { return GetItemCount(AWAKE_PIECE_ID); }

std::vector<int> GetSoulStoneIDList() {
  std::vector<int> ids;
  for (const ItemAttribute& item : GlobalData::instance->itemAttributes) {
    if (item.itemType == ItemType::SoulStone) ids.push_back(item.id);
  }
  return ids;
}

int GetSoulStoneIDFromItemGroup(int itemGroupID) {
  const ItemGroupAttribute* group = GlobalData::instance->ItemGroupAttributeMap(itemGroupID);
  if (!group) return 0;
  // The order within the group decides: a group of 7, 12, 9 with stones 9 and 12 gives 12. Until
  // the host has filled its list, the answer is 0.
  const auto stone = std::ranges::find_first_of(group->itemIDList, instance->soulStoneIDList);
  return stone == group->itemIDList.end() ? 0 : *stone;
}

int StageIdByMonsterID(int monsterID) {
  for (const StageAttribute& stage : GlobalData::instance->stageAttributes) {
    // The first stage in table order wins if the monster appears in several.
    if (Holds(stage.monsters, monsterID)) return stage.id;
  }
  return 0;
}

int ItemIdByRewardType(RewardType rewardType) {
  switch (rewardType) {
    case RewardType::Gold: return GOLD_ID;
    case RewardType::Crystal: return CRYSTAL_ID;
    case RewardType::Stamina: return STAMINA_ID;
    case RewardType::AccountExp: return ACCOUNT_EXP_ID;
    case RewardType::ArenaMedal: return ARENAMEDAL_ID;
    default: return 0;
  }
}

bool IsNewStage() {
  // Also true while there are no stage records at all.
  return std::ranges::none_of(ServerMessage::instance->stageInfoMap,
                              [](const auto& entry) { return entry.second.result == 0; });
}

bool IsNewArena() { return HasLevelFor("LimitLevelArena") && IsUnplayed(ServerMessage::instance->arenaInfo); }

bool IsNewEliteArena() {
  return HasLevelFor("LimitLevelEliteArena") && IsUnplayed(ServerMessage::instance->eliteArenaInfo);
}

bool IsNewDefender() {
  return HasLevelFor("LimitLevelDefender") && ServerMessage::instance->defenderInfo.maxClearedStageNumber == 0;
}

}  // namespace GlobalMethod
