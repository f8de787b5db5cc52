/*
 * Works out a hero's stats and writes them as coloured lines of text. The constructor first scales
 * the row's values by the hero's level, then gathers bonuses from items, awake pieces and runes
 * into one StatBonuses, and last adds the share for the enchant level, which needs the scaled
 * values. ToText changes nothing and sets each base value beside its addition, so it can be called
 * repeatedly.
 */
#include "heroes/detail/stat_table.hpp"

#include "base/numbers.hpp"
#include "battle/units/rules/attack_damage.hpp"
#include "content/tables/global_data.hpp"
#include "heroes/inventory/faces.hpp"
#include "net/player_state.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"
#include "ui/widgets/icons.hpp"

namespace {

using namespace Definition;
using GlobalMethod::StatValueByType;
using MsgStruct::HeroInfo;

void AddEquipment(StatBonuses& sum, const GlobalData& tables, const PlayerState& player, const HeroInfo& hero) {
  for (int64_t uid : hero.equipedItemUIDs) {
    const MsgStruct::ItemInfo item = ValueOr(player.itemInfoMap, uid);
    // A uid without a usable record is dropped here, before the item table is asked for its row.
    if (item.uID == 0 || item.iD == 0) continue;
    for (const auto& [stat, value] : StatsOf(tables.ItemAttributeMap(item.iD), item)) {
      sum.AddStatValue(item.enchantLv, stat, value, ItemType::Item);
    }
  }
}

void AddAwakePieces(StatBonuses& sum, const MonsterAttribute& row, const PlayerState& player, const HeroInfo& hero) {
  for (int64_t uid : hero.awakedPieceUIDs) {
    // Position counts from 1, so 3 reads entry 2. A Position of 0 gives -1, which HasIndex turns
    // away. The length of awakeTypes alone is tested, so awakeValues must be just as long.
    const int64_t index = int64_t{ValueOr(player.awakePieceInfoMap, uid).Position} - 1;
    if (HasIndex(row.awakeTypes, index)) {
      sum.AddStatValue(0, row.awakeTypes[index], row.awakeValues[index], ItemType::Item);
    }
  }
}

void AddRunes(StatBonuses& sum, const GlobalData& tables, const PlayerState& player, const HeroInfo& hero) {
  for (int64_t uid : hero.equipedRuneUIDs) {
    const MsgStruct::RuneInfo rune = ValueOr(player.runeInfoMap, uid);
    // The lookup gives a null pointer for a rune id without a row, and such a rune adds nothing.
    if (const RuneAttribute* row = tables.RuneAttributeMap(rune.runeID)) {
      sum.AddStatValue(rune.lv, row->valueType, row->baseValue, ItemType::Rune);
    }
  }
}

std::string Colored(std::string_view color, const std::string& text) {
  return Format("<color={0}>{1}</color>", color, text);
}

// A stat that the hero has by itself.
std::string Line(std::string_view term, const std::string& base, std::string_view additionFormat, double addition) {
  // The base is printed even when it is zero, but a zero addition leaves its place blank. A base
  // of 1200 with an addition of 150 reads "1200 +150"; with none, just "1200".
  return Format("{0} {1} {2}\n", Colored(StatInk::label, Localization(term)), Colored(StatInk::base, base),
                Colored(StatInk::addition, addition == 0 ? "" : Format(additionFormat, addition)));
}

// A stat that only bonuses give.
std::string BonusLine(std::string_view term, Stat stat, float bonus, const char* unit = "") {
  // Zero is written out here, as there is no base value to stand in the line. The unit follows in
  // either case, so a drain of 0 reads "0%".
  const std::string value = bonus == 0 ? "0" : StatValueByType(stat, bonus);
  return Format("{0} {1}\n", Colored(StatInk::label, Localization(term)), Colored(StatInk::addition, value + unit));
}

std::string ElementLine(RuneType element) {
  return Format("{0} {1}\n", Colored(StatInk::label, Localization("Basic/Element")),
                Colored(GlobalMethod::GetRuneColor(element), Localization("Basic/" + EnumName(element))));
}

}  // namespace

// row is a reference into the tables, so the tables must outlive this object. The player and the
// hero are read during construction and not kept.
StatTable::StatTable(const GlobalData& tables, const PlayerState& player, const HeroInfo& hero)
    : row(tables.MonsterAttributeMap(hero.iD)) {
  const HeroLevelAttribute& level = tables.HeroLevelAttributeMap(hero.lv);
  // The level's factor multiplies the row's value and the fraction is dropped: 1.5 times 101 is
  // 151.5, stored as 151. The attack values below stay fractional.
  baseHp = Truncate(level.addHp * static_cast<float>(row.maxHp));
  basePhysicalDefense = Truncate(level.addDef * static_cast<float>(row.phygicalDefense));
  baseMagicalDefense = Truncate(level.addDef * static_cast<float>(row.magicalDefense));
  basePhysicalAttack = GlobalMethod::GetAttackDamage(row, DamageType::Physical) * level.addAtk;
  baseMagicalAttack = GlobalMethod::GetAttackDamage(row, DamageType::Magical) * level.addAtk;

  AddEquipment(additions, tables, player, hero);
  AddAwakePieces(additions, row, player, hero);
  AddRunes(additions, tables, player, hero);

  const int percent = tables.ConfigAttributeMapToInt(Format("HeroEnchantStatWeight{0}", hero.enchantLv), 0);
  // The weight is a factor on the whole stat, and the base is already listed by itself, so 1 is
  // taken off to leave the gain. With a weight of 1.2 and a base HP of 1000, about 200 goes to the
  // additions.
  const float share = Rules::EnchantWeight(percent) - 1;
  const auto addShare = [&](Stat stat, int base) {
    additions.AddStatValue(0, stat, share * static_cast<float>(base), ItemType::None);
  };
  // These must follow the base values set above, since the share is taken from them and not from
  // the sum with equipment.
  addShare(Stat::PhysicalDefense, basePhysicalDefense);
  addShare(Stat::MagicalDefense, baseMagicalDefense);
  addShare(Stat::MaxHp, baseHp);
}

std::string StatTable::ToText() const {
  using enum Stat;
  // The sign is part of the format, so it appears only where Line prints an addition.
  constexpr const char* whole = "+{0:n0}";
  constexpr const char* fraction = "+{0:n2}";
  constexpr const char* percent = "+{0:n2}%";
  const auto value = StatValueByType;
  const StatBonuses& add = additions;

  std::string text = ElementLine(row.runeType);
  text += Line("Basic/HP", value(MaxHp, baseHp), whole, add.addItemMaxHp);
  text +=
      Line("Basic/PhysicalAttackAmount", value(PhysicalAttack, basePhysicalAttack), whole, add.addItemPhysicalAttack);
  text += Line("Basic/MagicalAttackAmount", value(MagicalAttack, baseMagicalAttack), whole, add.addItemMagicalAttack);
  text += Line("Basic/CriticalRateAmount", value(CriticalRate, row.critical), percent, add.addItemCriticalRate);
  text += Line("Basic/CriticalPowerAmount", value(CriticalPower, GlobalMethod::GetCriticalPower(row)), fraction,
               add.addItemCriticalPower);
  text += Line("Basic/PhysicalDefenseAmount", value(PhysicalDefense, basePhysicalDefense), whole,
               add.addItemPhysicalDefense);
  text +=
      Line("Basic/MagicalDefenseAmount", value(MagicalDefense, baseMagicalDefense), whole, add.addItemMagicalDefense);
  // The row supplies no base for penetration, nor for stiff resistance and drain below, so these
  // use BonusLine.
  text += BonusLine("Basic/PhysicalPenetrationAmount", PhysicalPenetration, add.addItemPhysicalPenetration);
  text += BonusLine("Basic/MagicalPenetrationAmount", MagicalPenetration, add.addItemMagicalPenetration);
  text += Line("Basic/DodgeAmount", value(Dodge, row.dodge) + "%", percent, add.addItemDodge);
  text += Line("Basic/MoveSpeedAmount", value(Speed, row.speed), fraction, add.addItemSpeed);
  // The base is a constant shared by all heroes, not a value from the row.
  text += Line("Basic/MaxSpAmount", value(MaxSp, HERO_DEFAULT_MAXSP), fraction, add.addItemMaxSp);
  text += Line("Basic/HPRegenAmount", value(HpRegen, row.hpRegen), fraction, add.addItemHpRegen);
  text += Line("Basic/SPRegenAmount", value(SpRegen, row.spRegen), fraction, add.addItemSpRegen);
  text += BonusLine("Basic/StiffResistanceAmount", StiffResistance, add.addItemStiffResistance);
  text += BonusLine("Basic/HPDrainAmount", HpDrain, add.addItemHpDrain, "%");
  return text;
}
