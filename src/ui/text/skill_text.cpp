/*
 * Builds the rich text that explains one skill of a hero: its damage, its function value, and its
 * SP and CD numbers. ToSkillExplaine settles which hero counts and turns the skill's level into a
 * number of upgrades, then SkillDamage works out the damage with the hero's enchantment, level,
 * equipment and awakening. Hero, item and awakening records are read from the shared ServerMessage
 * maps and the rates from GlobalData, so the numbers are those held at the moment of the call.
 */
#include "base/numbers.hpp"
#include "content/tables/global_data.hpp"
#include "net/server_message.hpp"
#include "ui/text/language.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"

namespace GlobalMethod {
namespace {

using namespace Definition;
using MsgStruct::HeroInfo;
using MsgStruct::ItemInfo;

int64_t EnchantedSum(const auto& types, const auto& values, Stat stat, int enchantLv) {
  int64_t sum = 0;
  for (int i = 0; HasIndex(types, i) && HasIndex(values, i); ++i) {
    if (types[i] == stat) sum += Truncate(values[i] + GlobalData::GetItemEnchantValue(enchantLv, values[i]));
  }
  return sum;
}

int64_t EquipmentBonus(const HeroInfo& hero, Stat stat) {
  int64_t sum = 0;
  for (const int64_t uid : hero.equipedItemUIDs) {
    // Uids that the first map lacks are looked up in the second, so the sum also works for heroes
    // whose items are held there.
    const bool isOwn = ServerMessage::instance->itemInfoMap.contains(uid);
    const ItemInfo item = isOwn ? ServerMessage::ItemInfoMap(uid) : ServerMessage::VsUserItemInfoMap(uid);
    // A record with uid 0 stands for no item; it is skipped before its iD is used to look up a
    // row.
    if (item.uID == 0) continue;
    const ItemAttribute& row = GlobalData::instance->ItemAttributeMap(item.iD);
    sum += EnchantedSum(row.valueTypes, row.values, stat, item.enchantLv);
    sum += EnchantedSum(item.addStatTypes, item.addStatValues, stat, item.enchantLv);
  }
  return sum;
}

int64_t AwakeningBonus(const MonsterAttribute& row, const HeroInfo& hero, Stat stat) {
  int64_t sum = 0;
  for (const int64_t uid : hero.awakedPieceUIDs) {
    // Positions count from 1: position 3 reads index 2, and position 0 becomes -1, which HasIndex
    // turns away.
    const int64_t step = int64_t{ValueOr(ServerMessage::instance->awakePieceInfoMap, uid).Position} - 1;
    if (HasIndex(row.awakeTypes, step) && row.awakeTypes[step] == stat) sum += Truncate(row.awakeValues[step]);
  }
  return sum;
}

// Upgrades are added outside the scaling. With base 100, 5 per upgrade and 2 upgrades, a Fix skill
// gives 110; any other with weight 120 and addAtk 1.5 gives 10 + 1.2 * 150 = 190, before bonuses.
float SkillDamage(const MonsterAttribute& row, int skill, const HeroInfo& hero, float upgrades) {
  const auto base = static_cast<float>(row.attackDamages[skill]);
  const float fromUpgrades = row.attackAddDamages[skill] * upgrades;
  if (row.attackCalculationTypes[skill] == DamageCalculationType::Fix) return base + fromUpgrades;

  const GlobalData& data = *GlobalData::instance;
  const int weight = data.ConfigAttributeMapToInt(Format("HeroEnchantStatWeight{0}", hero.enchantLv), 0);
  const float damage =
      fromUpgrades + (static_cast<float>(weight) * 0.01f) * (data.HeroLevelAttributeMap(hero.lv).addAtk * base);

  const DamageType type = row.attackDamageTypes[skill];
  // Only these two damage types have a matching attack stat, so the others take nothing from
  // equipment or awakening.
  if (type != DamageType::Physical && type != DamageType::Magical) return damage;
  const Stat stat = type == DamageType::Physical ? Stat::PhysicalAttack : Stat::MagicalAttack;
  return damage + static_cast<float>(EquipmentBonus(hero, stat) + AwakeningBonus(row, hero, stat));
}

std::string Yellow(float number) { return Format("<color=yellow>{0}</color>", number); }

}  // namespace

std::string ToSkillExplaine(const MonsterAttribute& row, int skillIndex, int heroLevel, int64_t heroUID,
                            bool addUpGradeInfo) {
  // The row's other per-skill lists are read with the same index and must be as long as this one.
  if (!HasIndex(row.attackDamages, skillIndex)) return "";
  const HeroInfo hero = heroUID != 0 ? ServerMessage::HeroInfoMap(heroUID) : HeroInfo{.lv = heroLevel};
  // The first skill has no entry in skillLevels and counts as level 1, so it has no upgrades.
  // Skill index 2 reads entry 1, where level 4 means 3 upgrades.
  const int skillLevel = HasIndex(hero.skillLevels, skillIndex - 1) ? hero.skillLevels[skillIndex - 1] : 1;
  const float upgrades = static_cast<float>(skillLevel) - 1;

  const std::string term = Format("Hero/{0}Attack{1}", row.name, skillIndex + 1);
  const float functionValue = row.attackFunctionValue[skillIndex] + row.attackFunctionAddValue[skillIndex] * upgrades;
  const auto description =
      TryFormat(Language::RawText(term + "Explain"), Yellow(SkillDamage(row, skillIndex, hero, upgrades)),
                Yellow(functionValue), Localization("Basic/" + EnumName(row.attackDamageTypes[skillIndex])));
  // Without a usable description the whole text is empty, cost and cooldown included.
  if (!description) return "";

  std::string text = *description + Format("(<color=#39B3E5FF>{0}SP</color> / <color=#B165FFFF>{1}CD</color>)",
                                           row.attackSps[skillIndex], row.attackCoolTimes[skillIndex]);
  if (!addUpGradeInfo) return text;
  return text + " " +
         Localization(term + "Upgrade", Yellow(row.attackAddDamages[skillIndex]),
                      Yellow(row.attackFunctionAddValue[skillIndex]));
}

}  // namespace GlobalMethod
