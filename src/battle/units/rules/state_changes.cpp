/*
 * Judges a wanted change of state by a chain of checks in which the first match decides, so their
 * order is the rule.
 */
#include "battle/units/rules/state_changes.hpp"

namespace Rules {

Verdict JudgeStateChange(UnitState wanted, UnitState previous, const StateGate& gate) {
  using enum UnitState;
  if (!gate.hasBattleStarted || previous == Die) return Verdict::Refuse;
  if (previous == DodgeJump && wanted == OnDamage) return Verdict::Refuse;
  // Standing before the checks below, this lets a unit idle or die after the battle's end or on
  // the way to the door.
  if (wanted == Idle || wanted == Die) return Verdict::Accept;
  if (gate.hasBattleEnded) return Verdict::IdleInstead;
  if (gate.isGoingToDoor) return Verdict::Refuse;

  const bool needsNoControl = wanted == OnDamage || (wanted == DodgeJump && gate.isDodgeJumpable) ||
                              (wanted == Attack && previous == OnDamage && gate.enableUseSkill);
  return gate.enableControl || needsNoControl ? Verdict::Accept : Verdict::Refuse;
}

}  // namespace Rules
