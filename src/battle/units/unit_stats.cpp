// Turning a design id into a fighter: its hero record, its body and its defensive stats.
#include "base/format.hpp"
#include "base/numbers.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "battle/units/monster_attack.hpp"
#include "battle/units/monster_fsm.hpp"
#include "battle/units/surroundings.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/mesh.hpp"
#include "net/server_message.hpp"
#include "ui/objects.hpp"

using Definition::ItemType;
using Definition::Mode;
using MsgStruct::HeroInfo;

namespace {

template <class Record>
using RecordMap = OrderedMap<int64_t, Record>;

// The records of what a hero wears: the player's own, or else the opponent's.
template <class Record>
std::vector<const Record*> Worn(const std::vector<int64_t>& uids, const RecordMap<Record>& own,
                                const RecordMap<Record>& opposing) {
  // A uid of 0 stands for an empty slot and is skipped; one found in neither map is dropped. With
  // uids {7, 0, 9}, 7 among the player's records and 9 among the opponent's, two pointers come
  // back. They point into those maps, so use them before the maps change.
  std::vector<const Record*> records;
  for (const int64_t uid : uids) {
    if (uid == 0) continue;
    const RecordMap<Record>& owner = own.contains(uid) ? own : opposing;
    if (owner.contains(uid)) records.push_back(&owner.at(uid));
  }
  return records;
}

void TakeRecord(MonsterFSM& unit, const RecordMap<HeroInfo>& heroes) {
  unit.heroInfo = ValueOr(heroes, unit.myIndex, unit.heroInfo);
}

int FirstDeployedLevel() {
  const auto& deck = ServerMessage::instance->clientInfo.deployHeroUIDs;
  return deck.empty() ? 0 : ServerMessage::HeroInfoMap(deck.front()).lv;
}

// An empty result means that the mode sets no level or that its design row is missing;
// SetEnemyRecord then leaves the level alone.
std::optional<int> EnemyLevel(const GlobalPropertie& context) {
  const auto levelOf = [](const auto* row, auto field) { return row ? std::optional(row->*field) : std::nullopt; };
  switch (context.mode) {
    case Mode::Stage: return levelOf(context.stageAttribute, &StageAttribute::monsterLevel);
    case Mode::Raid: return levelOf(context.raidAttribute, &RaidAttribute::monsterStatLv);
    case Mode::Defender: return levelOf(context.defenderAttribute, &DefenderAttribute::monsterStatLevel);
    case Mode::DefendingChanmpion:
    case Mode::GuildWar: return context.monsterStatLv;
    // Survival follows the level of the first hero in the deck. An empty deck gives 0, which
    // counts as a level and not as an empty result, so it replaces the enemy's own.
    case Mode::Survival: return FirstDeployedLevel();
    default: return std::nullopt;
  }
}

void SetEnemyRecord(MonsterFSM& unit) {
  unit.heroInfo.lv = EnemyLevel(*GlobalPropertie::instance).value_or(unit.heroInfo.lv);
  const bool isHero = unit.monsterAttribute && unit.monsterAttribute->heroType == Definition::HeroType::Hero;
  if (isHero && Surroundings::IsMode({Mode::Stage, Mode::DefendingChanmpion, Mode::GuildWar})) {
    unit.heroInfo.enchantLv = Definition::MAX_HERO_ENCHANT_LEVEL;
  }
}

// A hero has one body for each enchant level.
void LoadHeroBody(MonsterFSM& unit) {
  // The clamp keeps an out-of-range enchantLv from naming a body that no level has. Enchant levels
  // start at 0 and bodies at 1: prefabName "Knight" with enchantLv 2 gives grade 3 and the name
  // "Knight03".
  const int grade = std::clamp(unit.heroInfo.enchantLv, 0, Definition::MAX_HERO_ENCHANT_LEVEL) + 1;
  const std::string name = Format("{0}0{1}", unit.monsterAttribute->prefabName, grade);
  const Ref<Node> body = GlobalMethod::ABInstantiate(AssetBundleLoader::LoadPrefab(name));
  if (!body) return;
  // BindBody finds the body by this exact name, so the two must change together.
  body->name = "Transform";
  body->SetParentLocal(unit.node());
  body->SetLocalScale(1);
  body->SetLocalRotation(FromYaw(static_cast<float>(unit.bodyYRotation)));
}

void BindBody(MonsterFSM& unit) {
  unit.bodyTransform = unit.node().Find("Transform");
  if (!unit.bodyTransform) return;
  unit.originalBodyTrYPosition = unit.bodyTransform->localPosition().y;
  unit.animator = unit.bodyTransform->GetBelow<Animator>(Among::All);
  unit.meshRenderer = unit.bodyTransform->GetBelow<Model>(Among::All);
  if (unit.meshRenderer) unit.meshRenderer->outlineColor = DataType::UnSelectedEnemyTeamOutlineColor;
  if (!unit.animator) return;
  // The clip lengths of a former body must not outlive it when InitStat runs again.
  unit.clipLength.clear();
  for (const std::string& clip : unit.animator->ClipNames()) unit.clipLength[clip] = unit.animator->ClipLength(clip);
}

void SetDefensiveStats(MonsterFSM& unit) {
  // In the arena the tag does not matter, so opponents grow as heroes too. Elsewhere the tag
  // decides, and a unit that neither grows as a hero nor is on the enemy team leaves with its
  // stats untouched.
  const bool growsAsHero = Surroundings::IsArena() || unit.tag() == keys::MyTeam || unit.tag() == keys::Solo;
  if (!growsAsHero && unit.tag() != keys::EnemyTeam) return;

  DefensiveStats& stats = unit;
  unit.heroLevelAttribute = &GlobalData::instance->HeroLevelAttributeMap(unit.heroInfo.lv);
  if (growsAsHero) {
    // These three feed AddStatValue, and HeroStats gets the unit itself as its last argument, so
    // the bonuses have to be in place before that call.
    unit.CalculateAddItemStat(unit.heroInfo);
    unit.CalculateAddAwakePieceStat(unit.heroInfo);
    unit.CalculateAddRuneStat(unit.heroInfo);
    stats = Rules::HeroStats(*unit.monsterAttribute, *unit.heroLevelAttribute, unit.enchantStatWeight, unit);
  } else {
    const GlobalPropertie& context = *GlobalPropertie::instance;
    stats = Rules::EnemyStats(*unit.monsterAttribute, {.hpWeight = context.stageHpWeight,
                                                       .defWeight = context.stageDefWeight,
                                                       .isBoss = unit.isBoss,
                                                       .isGuildWar = context.mode == Mode::GuildWar});
  }
}

}  // namespace

void MonsterFSM::InitStat() {
  const GlobalData& data = *GlobalData::instance;
  if (monsterId == 0 || !data.monsterAttributeMap.contains(monsterId)) return;
  monsterAttribute = &data.MonsterAttributeMap(monsterId);
  // Needs monsterAttribute, since SetEnemyRecord reads the hero type from it, and must come before
  // the body and the weight key, which both depend on heroInfo.enchantLv.
  SettingHeroInfo();
  HeroType = monsterAttribute->heroType;
  classType = monsterAttribute->classType;

  if (IsHero()) LoadHeroBody(*this);
  BindBody(*this);
  CreateShadow();

  // An enchantLv of 3 reads the entry "HeroEnchantStatWeight3". The weight must be set before
  // SetDefensiveStats, which hands it to HeroStats.
  const std::string weightKey = Format("HeroEnchantStatWeight{0}", heroInfo.enchantLv);
  enchantStatWeight = Rules::EnchantWeight(data.ConfigAttributeMapToInt(weightKey, 0));
  SetDefensiveStats(*this);
  // Set after the stats are computed, so that the unit starts at full health; any earlier and it
  // would copy a stale maxHp.
  currentHP = maxHp;
  if (!Surroundings::IsMode(Mode::MainScene)) monsterAttack->InitStat();
}

void MonsterFSM::SettingHeroInfo() {
  heroInfo.skillLevels = {1, 1, 1};
  if (StagePropertie::IsTestMode()) {
    heroInfo.lv = StagePropertie::instance->testHeroLevel;
    heroInfo.enchantLv = StagePropertie::instance->testHeroEnchantLv;
    heroInfo.iD = monsterId;
    return;
  }

  const PlayerState& player = *ServerMessage::instance;
  if (Surroundings::IsMode(Mode::MainScene)) return TakeRecord(*this, player.heroInfoMap);
  if (Surroundings::IsArena()) {
    if (IsPlayerTeam()) TakeRecord(*this, player.heroInfoMap);
    if (tag() == Surroundings::VsTeam()) TakeRecord(*this, player.vsHeroInfoMap);
    return;
  }

  const bool fightsWithDeck = Surroundings::IsMode(
      {Mode::Stage, Mode::Raid, Mode::DefendingChanmpion, Mode::GuildWar, Mode::Defender, Mode::Mine, Mode::Survival});
  if (!fightsWithDeck) return;
  // A summon or a hero with a changed appearance on the player's team matches neither branch and
  // keeps the heroInfo it came with, apart from the skill levels reset above.
  if (tag() == keys::MyTeam && !isSummonMonster && !isChangeAppearanceHero) {
    heroInfo = ServerMessage::HeroInfoMap(myIndex);
  } else if (tag() == keys::EnemyTeam || (tag() == keys::Solo && Surroundings::IsMode(Mode::Survival))) {
    SetEnemyRecord(*this);
  }
}

void MonsterFSM::CalculateAddItemStat(const HeroInfo& hero) {
  const PlayerState& player = *ServerMessage::instance;
  for (const auto* item : Worn(hero.equipedItemUIDs, player.itemInfoMap, player.vsUserItemInfoMap)) {
    const auto addAll = [&](const auto& stats, const auto& values) {
      // Types and values are paired by index, and the loop ends with the shorter list: three types
      // with two values add two stats.
      for (int i = 0; HasIndex(stats, i) && HasIndex(values, i); ++i) {
        AddStatValue(item->enchantLv, stats[i], values[i], ItemType::Item);
      }
    };
    const ItemAttribute& row = GlobalData::instance->ItemAttributeMap(item->iD);
    addAll(row.valueTypes, row.values);
    addAll(item->addStatTypes, item->addStatValues);
  }
}

void MonsterFSM::CalculateAddRuneStat(const HeroInfo& hero) {
  const PlayerState& player = *ServerMessage::instance;
  for (const auto* rune : Worn(hero.equipedRuneUIDs, player.runeInfoMap, player.vsUserRuneInfoMap)) {
    if (const RuneAttribute* row = GlobalData::instance->RuneAttributeMap(rune->runeID)) {
      AddStatValue(rune->lv, row->valueType, row->baseValue, ItemType::Rune);
    }
  }
}

void MonsterFSM::CalculateAddAwakePieceStat(const HeroInfo& hero) {
  if (!monsterAttribute) return;
  const PlayerState& player = *ServerMessage::instance;
  for (const auto* piece : Worn(hero.awakedPieceUIDs, player.awakePieceInfoMap, player.vsUserAwakeInfoMap)) {
    // Positions count from 1 and the awake lists from 0, so Position 1 reads slot 0. The widening
    // to 64 bits comes before the subtraction, so a Position of 0 becomes -1 for HasIndex to judge
    // instead of wrapping.
    const int64_t slot = int64_t{piece->Position} - 1;
    if (!HasIndex(monsterAttribute->awakeTypes, slot)) continue;
    AddStatValue(0, monsterAttribute->awakeTypes[slot], monsterAttribute->awakeValues[slot], ItemType::Item);
  }
}

bool MonsterFSM::IsReleaseHero(const HeroInfo& hero) {
  // A 0 marks a slot without a piece, as in Worn: {5, 0, 8} is false and {5, 6, 8} is true. An
  // absent list is false as well.
  return !hero.awakedPieceUIDs.IsAbsent() && std::ranges::count(hero.awakedPieceUIDs, 0) == 0;
}
