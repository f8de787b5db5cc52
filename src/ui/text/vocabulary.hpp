// The game's enums and records in the player's language. A value without words gives the empty text.
#pragma once

#include <string>
#include <string_view>

#include "content/skill_use_kind.hpp"
#include "wire/definition/combat.hpp"
#include "wire/definition/heroes.hpp"
#include "wire/definition/items.hpp"
#include "wire/definition/modes.hpp"
#include "wire/definition/quests.hpp"
#include "wire/definition/shops.hpp"
#include "wire/definition/social.hpp"

struct MonsterAttribute;
namespace MsgStruct {
struct HeroInfo;
}

namespace GlobalMethod {

std::string ClassToString(Definition::ClassType classType);
std::string EquipPartToString(Definition::EquipPart part);
std::string StatString(Definition::Stat stat);
std::string StatValueByType(Definition::Stat stat, double value);
std::string SkillUseKindToString(SkillUseKind kind, int continuSkillIndex);
std::string HeroEnchantName(const MsgStruct::HeroInfo& hero);
// Describes a skill with its numbers: those of an owned hero or, for the uid 0, of a bare hero of that level.
std::string ToSkillExplaine(const MonsterAttribute& row, int skillIndex, int heroLevel, int64_t heroUID,
                            bool addUpGradeInfo);

std::string StageQuestToString(Definition::StageQuestType type, int value);
std::string DifficultToString(Definition::Difficulty difficulty);
std::string CalculateSystemToString(Definition::CalculateSystem system);
std::string CalculateSystemToString(Definition::CalculateSystem system, int points);
std::string EntryConditionToString(Definition::EntryCondition condition);
// Of the mode that is being played.
std::string ModeToString();

std::string TypeOfJoinToString(Definition::GuildJoinType type, int value);
std::string GuildPermissionToString(Definition::GuildMemberPermission permission, bool showNormal);
std::string AgoTimeToString(int minutes);

std::string RewardName(Definition::RewardType rewardType, int rewardID);
// With the amount in front, for currencies.
std::string GetRewardName(Definition::RewardType rewardType, int rewardID, int count);

// Whether a player's text holds a forbidden character. Power 1, for mails, forbids fewer than any other, for names.
bool CheckingSpecialText(std::string_view text, int power = 0);

}  // namespace GlobalMethod
