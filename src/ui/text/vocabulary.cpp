/*
 * Translates enum values and a few records into the player's language. Most functions hand a small
 * table of terms to Word, which localizes the matching one; others build the term from the
 * enumerator's name or from a table row. StatString and RewardName also serve as parts of longer
 * texts, such as rune names and counted rewards. Nothing is cached, so each call reads the tables
 * and the language anew.
 */
#include "ui/text/vocabulary.hpp"

#include <array>

#include "base/numbers.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "ui/text/language.hpp"
#include "ui/text/localization.hpp"
#include "wire/records/heroes.hpp"

namespace GlobalMethod {
namespace {

using namespace Definition;

// The text of the term that the table gives for the value.
template <class Enum, class... Args>
std::string Word(Enum value, std::initializer_list<std::pair<Enum, const char*>> terms, const Args&... args) {
  // The first matching entry wins, and an unlisted value yields the empty text. StatString and
  // SkillUseKindToString test for that to choose a fallback or drop their brackets.
  for (const auto& [key, term] : terms) {
    if (key == value) return Localization(term, args...);
  }
  return "";
}

// Gives the key of the name, not the name itself, so callers still have to look it up in the
// language.
std::string HeroTerm(int monsterID) { return "Hero/" + GlobalData::instance->MonsterAttributeMap(monsterID).name; }

std::string ItemName(int itemID) { return Localization(Format("Item/{0}Name", itemID)); }

std::string RuneName(int runeID) {
  // The lookup can give null for an unknown rune, which then has no name.
  const RuneAttribute* rune = GlobalData::instance->RuneAttributeMap(runeID);
  return rune ? StatString(rune->valueType) + " " + Localization("Basic/Rune") : "";
}

}  // namespace

std::string ClassToString(ClassType classType) {
  using enum ClassType;
  return Word(classType, {{All, "Basic/Public"},
                          {Warrior, "Basic/Warrior"},
                          {Archer, "Basic/Archer"},
                          {Wizard, "Basic/Wizard"},
                          {None, "Basic/NotEquipable"}});
}

std::string EquipPartToString(EquipPart part) {
  using enum EquipPart;
  return Word(part,
              {{Weapon, "Basic/Weapon"}, {Dress, "Basic/Armor"}, {Necklace, "Basic/Necklace"}, {Ring, "Basic/Ring"}});
}

std::string StatString(Stat stat) {
  using enum Stat;
  // None has to leave before the table, because the fallback below would otherwise name it as
  // attack.
  if (stat == None) return "";
  const std::string name = Word(stat, {{PhysicalAttack, "Basic/PhysicalAttackAmount"},
                                       {MagicalAttack, "Basic/MagicalAttackAmount"},
                                       {PhysicalDefense, "Basic/PhysicalDefenseAmount"},
                                       {MagicalDefense, "Basic/MagicalDefenseAmount"},
                                       {PhysicalPenetration, "Basic/PhysicalPenetrationAmount"},
                                       {MagicalPenetration, "Basic/MagicalPenetrationAmount"},
                                       {CriticalRate, "Basic/CriticalRateAmount"},
                                       {CriticalPower, "Basic/CriticalPowerAmount"},
                                       {MaxHp, "Basic/MaxHpAmount"},
                                       {HpRegen, "Basic/HPRegenAmount"},
                                       {Speed, "Basic/MoveSpeedAmount"},
                                       {Dodge, "Basic/DodgeAmount"},
                                       {HpDrain, "Basic/HPDrainAmount"},
                                       {StiffResistance, "Basic/StiffResistanceAmount"},
                                       {MaxSp, "Basic/MaxSpAmount"},
                                       {SpRegen, "Basic/SPRegenAmount"}});
  // A stat that the table does not list is shown under the general attack term, so a new stat
  // needs its own entry above.
  return name.empty() ? Localization("Basic/AttackAmount") : name;
}

// The scale depends on the stat. Penetration is held as a fraction, so 0.125 reads "12.50%", while
// CriticalRate and StiffResistance are already percentages, so 12.5 reads the same. A
// CriticalPower of 1.5 reads "X 1.50", and flat stats such as MaxHp show no decimals.
std::string StatValueByType(Stat stat, double value) {
  switch (stat) {
    using enum Stat;
    case PhysicalAttack:
    case MagicalAttack:
    case PhysicalDefense:
    case MagicalDefense:
    case MaxHp: return Format("{0:n0}", value);
    case PhysicalPenetration:
    case MagicalPenetration: return Format("{0:n2}%", value * 100);
    case CriticalRate:
    case StiffResistance: return Format("{0:n2}%", value);
    case CriticalPower: return Format("X {0:n2}", value);
    case HpRegen:
    case Speed:
    case Dodge:
    case HpDrain:
    case MaxSp:
    case SpRegen: return Format("{0:n2}", value);
    default: return "";
  }
}

// Any continuSkillIndex other than -1 decides the word, whatever the kind. A kind without a word
// gives no empty brackets.
std::string SkillUseKindToString(SkillUseKind kind, int continuSkillIndex) {
  using enum SkillUseKind;
  const std::string name =
      continuSkillIndex != -1
          ? Localization("Basic/체인스킬")
          : Word(kind,
                 {{Target, "Basic/타겟스킬"}, {PointArea, "Basic/지역스킬"}, {PointAreaCharge, "Basic/차지스킬"}});
  return name.empty() ? "" : "(" + name + ")";
}

std::string HeroEnchantName(const MsgStruct::HeroInfo& hero) {
  static constexpr std::array markColors{"#48ff00", "#ffff00", "#ff8a00", "#ff0000", "#ff00de"};
  std::string name = Localization(HeroTerm(hero.iD));
  // Levels 1 to 5 take the colours at index 0 to 4, so level 3 adds "+3" in #ff8a00. Outside that
  // range the plain name is returned, which also keeps the index below within the array.
  if (hero.enchantLv < 1 || hero.enchantLv > CountOf(markColors)) return name;
  return Format("{0}<color={1}>+{2}</color>", name, markColors[hero.enchantLv - 1], hero.enchantLv);
}

// What the value means depends on the type: a number for the first four, a class for UseHeroType,
// a hero's id for MustUseHero and a rune type for UseRuneType. StageClear ignores it.
std::string StageQuestToString(StageQuestType type, int value) {
  // The term contains the enumerator's name, so renaming an enumerator means renaming its term in
  // the language data too.
  const std::string term = "Quest/Stage_" + EnumName(type);
  switch (type) {
    using enum StageQuestType;
    case TimeAttack:
    case RemainHp:
    case MinHit:
    case UseHeroCount: return Localization(term, value);
    case UseHeroType: return Localization(term, ClassToString(static_cast<ClassType>(value)));
    case MustUseHero: return Localization(term, Language::RawText(HeroTerm(value)));
    case StageClear: return Localization(term);
    case UseRuneType: return Localization(term, Localization("Basic/" + EnumName(static_cast<RuneType>(value))));
    default: return "";
  }
}

std::string DifficultToString(Difficulty difficulty) {
  // Every difficulty other than Ellite and Hard reads as the normal one, so the result does not
  // depend on a complete list.
  if (difficulty == Difficulty::Ellite) return Localization("Basic/난이도_정예");
  return Localization(difficulty == Difficulty::Hard ? "Basic/난이도_어려움" : "Basic/난이도_보통");
}

std::string CalculateSystemToString(CalculateSystem system) {
  return Word(system, {{CalculateSystem::Point, "Basic/점"}, {CalculateSystem::Rank, "Basic/Rank"}});
}

// The word comes first, then the number; ranks get a further word behind it. Any other system
// gives the empty text, since its word would be empty and leave a bare number.
std::string CalculateSystemToString(CalculateSystem system, int points) {
  std::string score = Format("{0} {1}", CalculateSystemToString(system), points);
  if (system == CalculateSystem::Point) return score;
  return system == CalculateSystem::Rank ? score + " " + Localization("Basic/위") : "";
}

std::string EntryConditionToString(EntryCondition condition) {
  return OptionalLocalization("Etc/EntryCondition" + EnumName(condition));
}

std::string ModeToString() {
  using enum Mode;
  // The mode comes from the shared GlobalPropertie, so the answer changes with the running mode
  // and not with an argument.
  return Word(GlobalPropertie::CurrentMode(), {{Stage, "Basic/MiddleLand"},
                                               {Arena, "Basic/ARENA"},
                                               {Raid, "Basic/RAID"},
                                               {DefendingChanmpion, "Basic/DefendingChanpion"},
                                               {Mine, "Basic/Mine"},
                                               {EliteArena, "Basic/EliteArena"},
                                               {Survival, "Basic/SURVIVAL"},
                                               {GuildWar, "Basic/GuildWar"}});
}

std::string TypeOfJoinToString(GuildJoinType type, int value) {
  using enum GuildJoinType;
  // The value is passed as an argument to whichever term matches.
  return Word(type,
              {{Auto, "Basic/Auto"},
               {TeamLevel, "Basic/RequireTeamLevel"},
               {Admission, "Basic/Admission"},
               {Invite, "Basic/OnlyInvite"}},
              value);
}

std::string GuildPermissionToString(GuildMemberPermission permission, bool showNormal) {
  using enum GuildMemberPermission;
  // Ordinary members stay unmarked unless the caller asks for their word.
  if (permission == Normal && !showNormal) return "";
  return Word(permission, {{WatingForJoin, "Basic/Guild_P_Wating"},
                           {Normal, "Basic/Guild_P_Normal"},
                           {SubGuildMaster, "Basic/Guild_P_SubMaster"},
                           {GuildMaster, "Basic/Guild_P_Master"}});
}

// Whole minutes up to 59, then hours up to 1439 minutes, then days. The casts keep the fraction
// that integer division would drop: 90 minutes pass 1.5 hours and 2160 pass 1.5 days.
std::string AgoTimeToString(int minutes) {
  constexpr int hour = 60;
  constexpr int day = 24 * hour;
  if (minutes < hour) return Localization("Code/MinutesAgo", minutes);
  if (minutes < day) return Localization("Code/HoursAgo", static_cast<float>(minutes) / hour);
  return Localization("Code/DaysAgo", static_cast<float>(minutes) / day);
}

std::string RewardName(RewardType rewardType, int rewardID) {
  using enum RewardType;
  // The name is taken from the id of the row that was found, whereas GetRewardName uses the given
  // id directly.
  if (rewardType == Item) return ItemName(GlobalData::instance->ItemAttributeMap(rewardID).id);
  if (rewardType == Rune) return RuneName(rewardID);
  return Word(rewardType, {{RewardType::Gold, "Basic/gold"},
                           {RewardType::Crystal, "Basic/Crystal"},
                           {RewardType::Stamina, "Basic/stamina"},
                           {AccountExp, "Basic/Exp"},
                           {ArenaMedal, "Basic/Medal"}});
}

// The count is joined to the word without a space and appears for the four currencies only. For
// items and runes it is ignored, and types not listed, AccountExp among them, give the empty text.
std::string GetRewardName(RewardType rewardType, int rewardID, int count) {
  switch (rewardType) {
    case RewardType::Gold:
    case RewardType::Crystal:
    case RewardType::Stamina:
    case RewardType::ArenaMedal: return std::to_string(count) + RewardName(rewardType, rewardID);
    case RewardType::Item: return ItemName(rewardID);
    case RewardType::Rune: return RuneName(rewardID);
    case RewardType::RandomRune: return Localization("Basic/Rune");
    default: return "";
  }
}

// One forbidden character is enough, and empty text has none. Power 1 lets through ~ ! @ ( ) : ; ?
// < > and both kinds of quotes, so "Hello!" passes as a mail but not as a name.
bool CheckingSpecialText(std::string_view text, int power) {
  constexpr std::string_view forbiddenInMails = R"(#$%^&*\=+|/)";
  constexpr std::string_view forbiddenInNames = R"(~!@#$%^&*()=+|\/:;?"<>')";
  return text.find_first_of(power == 1 ? forbiddenInMails : forbiddenInNames) != std::string_view::npos;
}

}  // namespace GlobalMethod
