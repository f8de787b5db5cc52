#include "battle/units/rules/attack_choice.hpp"

namespace Rules {
namespace {

constexpr float dashRange = 3;  // a dash is for getting away from someone this close

bool IsAvailable(const AttackCase& option, const Situation& situation) {
  const bool isDash = option.skillUseKind == SkillUseKind::MoveToPoint;
  // A dash is judged by distance and may lack attack attributes; any other case needs at least
  // one.
  if (isDash ? situation.distance > dashRange : option.attackAttributes.empty()) return false;
  if (option.attackType == AttackType::Passive || option.attackType == AttackType::None) return false;
  if (option.isHiddenSkill || option.isContinueSkill || option.isTargetMyTeam) return false;
  // The default attack stays available even while its enableAttack is off.
  if (option.attackIndex != AttackIndex::DefaultAttack && !option.enableAttack) return false;
  return situation.mayUseSkills || option.isDefaultAttack || option.skillUseKind == SkillUseKind::Passive;
}

bool Suits(const AttackCase& option, const Situation& situation) {
  if (situation.isOnlyInAttackableRange && option.attackableRange < situation.distance) return false;
  if (situation.sp < option.needSp) return false;
  if (option.attackRange == AttackRange::Monster && situation.enemyIsHero) return false;
  // Against a boss, only cases with range All remain.
  return option.attackRange == AttackRange::All || !situation.enemyIsBoss;
}

float ReachOf(const AttackCase& option) {
  return option.attackAttributes.empty() ? 0 : option.attackAttributes.front()->attackRange;
}

const AttackCase& LongestReach(std::span<const AttackCasePtr> cases, const Situation& situation) {
  // Needs a non-empty list. The first case is the starting point without being checked, so it is
  // returned when no available case reaches farther.
  const AttackCase* longest = cases.front().get();
  for (const AttackCasePtr& option : cases) {
    if (IsAvailable(*option, situation) && option->enableAttack && ReachOf(*option) > ReachOf(*longest)) {
      longest = option.get();
    }
  }
  return *longest;
}

}  // namespace

Choice ChooseAttack(std::span<const AttackCasePtr> cases, const Situation& situation, float draw) {
  if (cases.empty()) return {};
  std::vector<Choice> candidates;
  for (const AttackCasePtr& option : cases) {
    if (IsAvailable(*option, situation) && Suits(*option, situation))
      candidates.push_back({option->attackIndex, option.get()});
  }
  // `index` is left at its default here, so a caller can tell this apart only through `drawn`.
  if (candidates.empty()) candidates.push_back({.drawn = &LongestReach(cases, situation)});

  float total = 0, sum = 0;
  for (const Choice& candidate : candidates) total += static_cast<float>(candidate.drawn->ratio);
  for (const Choice& candidate : candidates) {
    sum += static_cast<float>(candidate.drawn->ratio);
    // With ratios 30 and 70 and a draw of 0.5, the sum 30 does not exceed 50 but 100 does, so the
    // second wins. The strict comparison keeps a case of ratio 0 from winning on a draw of 0. If
    // the ratios total 0, or the draw is exactly 1, nothing exceeds the mark and the empty choice
    // below is returned.
    if (sum > draw * total) return candidate;
  }
  return {};
}

bool IsInFan(Vec3 offset, Vec3 facing, float range, float angle) {
  // The angle is split evenly about `facing`: a width of 90 reaches 45 to either side, edge
  // included, while a point exactly at `range` is outside.
  return Length(offset) < range && AngleBetween(facing, offset) <= angle / 2;
}

}  // namespace Rules
