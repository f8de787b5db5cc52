// The orders that taps and skill buttons give the selected hero.
#include "battle/roster/field/attackable.hpp"
#include "battle/roster/jobs/object_pool.hpp"
#include "battle/stage/buttons/btn_skill_group.hpp"
#include "battle/stage/control/control_manager.hpp"
#include "battle/stage/control/show_attack_range.hpp"
#include "battle/stage/hud/ingame_guide_text.hpp"
#include "battle/units/monster_attack.hpp"
#include "battle/units/monster_fsm.hpp"
#include "content/global_propertie.hpp"

namespace {

// Measured from the corrected ground point; a unit at exactly this distance is out of reach.
constexpr float tapReach = 2;
// The camera looks down at a slant, so a tap on a body lands on the ground behind its feet.
constexpr float tapOvershoot = 1;

}  // namespace

// Looks up applySkillNum whether or not a skill is waiting for a target; ArmedCase adds that
// condition. A result other than null implies a selected hero, which the callers rely on.
const AttackCase* ControlManager::AppliedCase() const {
  return selectedHero ? selectedHero->monsterAttack->Case(AttackIndex{applySkillNum}).get() : nullptr;
}

const AttackCase* ControlManager::ArmedCase() const {
  return skillMode == SkillMode::SelectedSkill ? AppliedCase() : nullptr;
}

bool ControlManager::UseOneSKill(Vec3 useSkillPosition) {
  const AttackCase* skill = AppliedCase();
  if (!skill) return false;
  switch (skill->skillUseKind) {
    // A charged skill is also a point skill. The flag lasts until OnFrame sees the pointer
    // released.
    case SkillUseKind::PointAreaCharge: isDragMode = true; [[fallthrough]];
    case SkillUseKind::PointArea:
    case SkillUseKind::MoveToPoint: UsePointSkill(*selectedHero, useSkillPosition); return true;
    // Counts as handled even when no unit is near, so a missed target does not turn into a move
    // order.
    case SkillUseKind::Target: UseSkillOnUnitNear(useSkillPosition, skill->isTargetMyTeam); return true;
    default: return false;
  }
}

void ControlManager::UseSkillOnUnitNear(Vec3 point, bool isOwnTeam) {
  if (const Ref<MonsterFSM> target = SelectNearestMonsterFSM(point, isOwnTeam ? team : vsTeam)) {
    if (isOwnTeam) selectedHero->attackTargetType = AttackTargetType::MyTeam;
    return SelectedSkillToTarget(target);
  }
  // With nobody in reach the skill is called off: the button's effect ends, and hiding the circle
  // disarms it.
  IngameGuideText::Flash("Message/대상이잘못되었음");
  if (const Ref<BtnSkill> button = BtnSkillGroup::ButtonOf(applySkillNum)) button->EnableSkillUsingEffect(false);
  showAttackRange->hideAll();
}

void ControlManager::UsePointSkill(MonsterFSM& monsterFSM, Vec3 position) {
  // The flag and the position are set before the hero is told to use the skill. The next tap
  // clears the flag.
  monsterFSM.isPositionSkill = true;
  MonsterFSM::DuplicatePoolObject(Pools::SkillApplyPosition, position);
  monsterFSM.useSkillPosition = position;
  monsterFSM.UsePointSkill(position);
  showAttackRange->hideAll();
}

template <class Target>
void ControlManager::GiveSkillTo(const Ref<Target>& target) {
  // A case without attack attributes gives no order and leaves applySkillNum alone, but the circle
  // is hidden and the skill disarmed all the same.
  const AttackCase* skill = AppliedCase();
  if (skill && !skill->attackAttributes.empty()) {
    selectedHero->SetMoveAndSkillToTarget(target);
    applySkillNum = noSkill;
  }
  showAttackRange->hideAll();
}

void ControlManager::SelectedSkillToTarget(const Ref<MonsterFSM>& targetMonsterFSM) { GiveSkillTo(targetMonsterFSM); }

void ControlManager::SelectedSkillToTarget(const Ref<Attackable>& AttackableObject) { GiveSkillTo(AttackableObject); }

// A tap at (5, 0, 8) searches around (5, 0, 7). Of two units at distances 1.5 and 1 the second
// wins, and on a tie the one found first stays. The result is empty when no unit of that team is
// in reach.
Ref<MonsterFSM> ControlManager::SelectNearestMonsterFSM(Vec3 hitPosition, std::string_view selectTeam) {
  const Vec3 feet{hitPosition.x, 0, hitPosition.z - tapOvershoot};
  Ref<MonsterFSM> nearest;
  float best = tapReach;
  for (const Ref<MonsterFSM>& unit : MonsterFSM::All()) {
    const float distance = Distance(feet, unit->position());
    if (unit->tag() != selectTeam || distance >= best) continue;
    best = distance;
    nearest = unit;
  }
  return nearest;
}

// An armed skill meant for enemies goes first, then the Defender mode's own attack, then the
// ordinary approach and attack. A skill armed for the own team is not used on the enemy; the other
// branches disarm it.
void ControlManager::AttackMonster(const Ref<MonsterFSM>& selectEnemyFSM) {
  const Ref<MonsterFSM> hero = selectedHero;
  if (!hero) return;

  if (const AttackCase* armed = ArmedCase(); armed && !armed->isTargetMyTeam) {
    hero->attackTargetType = AttackTargetType::Enemy;
    SelectedSkillToTarget(selectEnemyFSM);
    // Cleared here as well, because GiveSkillTo keeps the index when it gave no order.
    applySkillNum = noSkill;
  } else if (GlobalPropertie::CurrentMode() == Definition::Mode::Defender) {
    showAttackRange->hideAll();
    hero->DefenderDefaultAttack(selectEnemyFSM->position());
  } else {
    showAttackRange->hideAll();
    applySkillNum = noSkill;
    // A hero already attacking this enemy is left alone, so that repeated taps do not restart its
    // attack.
    const bool isAtIt = hero->state() == UnitState::Attack && hero->nearestEnemy == selectEnemyFSM;
    if (!isAtIt) hero->SetMoveAndAttack(selectEnemyFSM);
  }
  // Must follow the check above, which compares with the former target.
  hero->SetNearestEnemy(selectEnemyFSM);
  selectEnemyFSM->EnemyOutlineAnimation();
}

void ControlManager::AttackObject(const Ref<Attackable>& AttackableObject) {
  // Comes before the hero check, so an object reacts to the tap even when nobody is selected.
  AttackableObject->EnemyOutlineAnimation();
  const Ref<MonsterFSM> hero = selectedHero;
  if (!hero) return;

  if (const AttackCase* armed = ArmedCase(); armed && !armed->isTargetMyTeam) {
    hero->attackTargetType = AttackTargetType::Object;
    SelectedSkillToTarget(AttackableObject);
    applySkillNum = noSkill;
    return;
  }
  showAttackRange->hideAll();
  applySkillNum = 0;
  const bool isAtIt = hero->state() == UnitState::Attack && hero->nearestAttackableObject == AttackableObject;
  if (!isAtIt) hero->SetMoveAndAttack(AttackableObject);
}

// An index with no registered unit is ignored. The attack is cleared and the destination and kind
// of move are set before the state changes, so that the new state begins with them.
void ControlManager::MoveToPoint(int64_t heroIndex, Vec3 hitGroundPos) {
  const Ref<MonsterFSM> hero = MonsterFSM::Registered(heroIndex);
  if (!hero) return;
  hero->attackIndex = AttackIndex::None;
  hero->SetSavePosition(hitGroundPos);
  hero->moveKind = MoveKind::Touch;
  hero->SetState(UnitState::MoveToPoint);
}

void ControlManager::DodgeJump(int64_t heroIndex, Vec3 hitGroundPos) {
  if (const Ref<MonsterFSM> hero = MonsterFSM::Registered(heroIndex)) hero->ChageDodgeJumpState(hitGroundPos);
}
