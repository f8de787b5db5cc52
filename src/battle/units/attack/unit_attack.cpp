// Deciding on an attack: its target, its case and its aim, and what follows it.
#include "base/numbers.hpp"
#include "battle/roster/field/attackable.hpp"
#include "battle/stage/buttons/btn_skill.hpp"
#include "battle/stage/buttons/btn_skill_group.hpp"
#include "battle/stage/control/control_manager.hpp"
#include "battle/stage/control/show_attack_range.hpp"
#include "battle/units/monster_attack.hpp"
#include "battle/units/monster_fsm.hpp"
#include "battle/units/surroundings.hpp"
#include "content/global_propertie.hpp"
#include "engine/physics/physics.hpp"

namespace {

// Decides when a unit attacks and turns that decision into one running attack. AttackState chooses
// between helping an ally, striking and moving closer, while BattleAttack settles the case and the
// aim and packs them into an AttackOrder. EnterAttackState starts the Attacking job from that
// order and hands it CompleteAttack, which picks what the unit does next. The steps share
// attackIndex, isPositionSkill and useSkillPosition on the unit, and None in attackIndex means
// that no case is chosen yet.
constexpr float aimShare = 0.9f;  // an area skill lands just short of its target

bool IsAimedAtArea(const AttackCasePtr& used) {
  return used && (used->skillUseKind == SkillUseKind::PointArea || used->skillUseKind == SkillUseKind::PointAreaCharge);
}

float BasicAttackWait(const MonsterFSM& unit) {
  const bool mustWait = unit.attackIndex == AttackIndex::DefaultAttack && !unit.monsterAttack->IsAttackableTime();
  return mustWait ? unit.monsterAttack->WaitCoolTime() : 0;
}

// Each of these settles the unit's case and aim, and returns the index of its target.
int64_t AimAtEnemy(MonsterFSM& unit) {
  const int64_t targetIndex = unit.TargetIndex(Surroundings::VsTeam());
  // A case that was chosen earlier, such as a follow-up set by GoOnAfter, is kept; the automatic
  // choice fills in None only.
  if (unit.nearestEnemy && unit.attackIndex == AttackIndex::None) {
    unit.attackIndex = unit.monsterAttack->SelectAttack(unit.nearestEnemy->position(), true);
  }
  const auto target = MonsterFSM::Registered(targetIndex);
  const AttackCasePtr used = unit.monsterAttack->Case(unit.attackIndex);
  // A unit that is not automatic keeps the skill position it already has, because the code below
  // would overwrite it.
  if (!target || !used || !unit.IsAutomatic()) return targetIndex;

  if (IsAimedAtArea(used)) {
    unit.isPositionSkill = true;
    unit.useSkillPosition = Lerp(unit.position(), target->position(), aimShare);
  } else if (used->skillUseKind == SkillUseKind::MoveToPoint && !unit.isPositionSkill) {
    // The flag also guards the point: once a position is set, a new random one does not replace
    // it.
    unit.isPositionSkill = true;
    unit.useSkillPosition = unit.RandomPosition(Truncate(used->attackableRange));
  }
  return targetIndex;
}

int64_t AimAtAlly(MonsterFSM& unit) {
  // Only the selected hero keeps a case that is already chosen. Other units pick again for each
  // ally skill.
  if (!unit.IsSelectedHero() || unit.attackIndex == AttackIndex::None) unit.attackIndex = unit.GetTargetMyTeamSkill();
  // FindWeakMember starts from the unit itself, so its result is never null here.
  return unit.IsSelectedHero() ? unit.TargetIndex(Surroundings::PlayerTeam()) : unit.FindWeakMember()->myIndex;
}

int64_t AimAtObject(MonsterFSM& unit) {
  const Ref<Attackable> object = unit.nearestAttackableObject;
  if (!object) return 0;
  if (unit.attackIndex == AttackIndex::None && GlobalPropertie::CurrentMode() == Definition::Mode::Mine) {
    unit.attackIndex = unit.monsterAttack->SelectAttack(object->position(), true);
  }
  // The object may have left the register while the unit still refers to it. Then the old position
  // stays, and FindTarget looks the index up again later.
  if (Attackable::Registered(object->objectUID)) {
    unit.useSkillPosition = Lerp(unit.position(), object->position(), aimShare);
    if (unit.IsAutomatic() && IsAimedAtArea(unit.monsterAttack->Case(unit.attackIndex))) unit.isPositionSkill = true;
  }
  return object->objectUID;
}

int64_t Aim(MonsterFSM& unit) {
  switch (unit.attackTargetType) {
    case AttackTargetType::Enemy: return AimAtEnemy(unit);
    case AttackTargetType::MyTeam: return AimAtAlly(unit);
    case AttackTargetType::Object: return AimAtObject(unit);
    case AttackTargetType::Ground: return unit.TargetIndex(Surroundings::VsTeam());
    default: return 0;
  }
}

void CountArcherShot(MonsterFSM& unit, const AttackCase& used) {
  // The limit is compared before the count goes up, so the count itself reaches the limit. With a
  // limit of 3, plain shots would give 1, 2, 3 and then 0.
  const bool startsOver = used.attackIndex != AttackIndex::DefaultAttack || used.isContinueSkill ||
                          unit.defaultAttackCount == MonsterFSM::SPECIAL_ATTACK_COUNT;
  unit.defaultAttackCount = startsOver ? 0 : unit.defaultAttackCount + 1;
}

void RefreshSkillButton(const MonsterFSM& unit, const AttackCase& used) {
  // A case that shares another's level also shares its button. If Skill5Attack follows
  // Skill2Attack, the button of slot 2 is refreshed; without the link, slot 5 lies outside the
  // three button skills and nothing happens.
  const AttackIndex shown = used.followLevelIndex == AttackIndex::None ? used.attackIndex : used.followLevelIndex;
  if (!unit.btnHero || !unit.IsSelectedHero() || shown < AttackIndex::Skill1Attack || shown > AttackIndex::Skill3Attack)
    return;
  if (const auto ranges = ControlManager::instance->showAttackRange) ranges->hideAll();
  if (const auto button = BtnSkillGroup::ButtonOf(SlotOf(shown))) button->Refresh();
}

void GoOnAfter(MonsterFSM& unit, const AttackCase& used) {
  if (unit.IsJoystickHero()) return unit.SetState(UnitState::Idle);
  if (unit.IsEnableContinueDefaultAttack(used.attackIndex)) {
    // Set before the state change, because CompleteAttack has just cleared the index and the
    // aiming code would otherwise choose a case of its own.
    unit.attackIndex = used.continueSkillIndex;
    return unit.SetState(UnitState::Attack);
  }
  if (unit.IsAutomatic() && unit.IsHaveKnockBackAttack(used.attackIndex)) unit.SetNearestEnemy({});
  if (!unit.IsMoveOtherMonster()) unit.FollowOrSelectState();
}

void CompleteAttack(MonsterFSM& unit, const AttackCase& used) {
  // Cleared first, so that whatever follows starts with no case chosen. From here on the finished
  // attack is known only through `used`.
  unit.attackIndex = AttackIndex::None;
  RefreshSkillButton(unit, used);
  if (unit.nextSkillIndex == AttackIndex::None) return GoOnAfter(unit, used);

  const auto queued = unit.IsSelectedHero() ? BtnSkillGroup::ButtonOf(SlotOf(unit.nextSkillIndex)) : nullptr;
  if (queued) queued->EnableSkillUsingEffect(false);
  unit.SetState(UnitState::Attack);
}

}  // namespace

// Attacking calls Deliver for these types only; the others go through the wind-up and the clip
// without it.
bool MonsterFSM::IsAttackType(AttackType attackType) {
  return attackType == AttackType::DirectAttack || attackType == AttackType::Missile ||
         attackType == AttackType::SummonMonster || attackType == AttackType::ShareBuff;
}

int MonsterFSM::GetSkillLevel(int skillNumber) const {
  // A number beyond either limit counts as level 1. With levels {4, 2}, skill number 2 has no
  // entry and gives 1.
  const bool isLevelled = skillNumber < SPECIAL_ATTACK_COUNT && HasIndex(heroInfo.skillLevels, skillNumber);
  return isLevelled ? heroInfo.skillLevels[skillNumber] : 1;
}

void MonsterFSM::AttackState() {
  // Helping the team comes before any enemy and needs none in sight, so this test must precede the
  // early return below.
  if (IsAutomatic() && IsUseTargetMyTeamSkill()) {
    attackTargetType = AttackTargetType::MyTeam;
    return SetState(State::Attack);
  }
  if (!nearestEnemy && !nearestAttackableObject) return;
  attackTargetType = nearestEnemy ? AttackTargetType::Enemy : AttackTargetType::Object;
  const Vec3 target = nearestEnemy ? nearestEnemy->position() : nearestAttackableObject->position();
  SetState(IsInAttackRange(target, true) ? State::Attack : State::MoveAttack);
}

bool MonsterFSM::IsInAttackRange(Vec3 enemyPosition, bool isInclueWall) const {
  // Reach is judged by the basic attack in slot 0, whatever case is chosen. With an attackRange of
  // 5 and an attackableRange of 3, a melee unit reaches a target at distance 4 and a missile unit
  // does not. A distance equal to the reach is already too far.
  const AttackCase& basic = *monsterAttack->attackCase.at(0);
  const bool isMelee = basic.attackType == AttackType::DirectAttack && !basic.attackAttributes.empty();
  const float reach = isMelee ? basic.attackAttributes.front()->attackRange : basic.attackableRange;
  if (Distance(position(), enemyPosition) >= reach) return false;
  return !isInclueWall || !Physics::CastRay({position(), enemyPosition - position()}, reach, LayerMask::Of({"Wall"}));
}

bool MonsterFSM::IsAttackerable() const {
  return monsterAttack->IsAttackableTime() && nearestEnemy && !nearestEnemy->IsDead() &&
         DistanceTo(*nearestEnemy) < monsterAttack->attackCase.at(0)->attackableRange;
}

void MonsterFSM::BattleAttack() {
  // A table of three cases has slots 0 to 2, so Skill3Attack, which is slot 3, falls back to the
  // basic attack.
  if (SlotOf(attackIndex) >= CountOf(monsterAttack->attackCase)) attackIndex = AttackIndex::DefaultAttack;
  int64_t targetIndex = Aim(*this);
  // Aim may have changed the index or left it without a case, so it is checked again before the
  // wait and the range are derived from it.
  if (!monsterAttack->Case(attackIndex)) attackIndex = AttackIndex::DefaultAttack;
  const bool waitsForCoolDown =
      attackTargetType == AttackTargetType::Enemy || attackTargetType == AttackTargetType::Ground;
  const float waitTime = waitsForCoolDown ? BasicAttackWait(*this) : 0;

  useSkillPosition = ChangeUseSkillPosition(attackIndex);
  OverideBattleAttack(targetIndex, attackIndex);
  if (classType == Definition::ClassType::Archer)
    CountArcherShot(*this, *monsterAttack->attackCase.at(SlotOf(attackIndex)));
  EnterAttackState(
      {position(), targetIndex, attackIndex, waitTime, isPositionSkill, useSkillPosition, attackTargetType});
}

void MonsterFSM::EnterAttackState(AttackOrder order) {
  // The order is a copy, so this changes neither the caller's order nor the unit's own
  // attackIndex.
  if (order.attackIndex == AttackIndex::None) order.attackIndex = AttackIndex::DefaultAttack;
  const AttackCasePtr used = monsterAttack->Case(order.attackIndex);
  if (!used) return;
  // The job comes first: a follow-up leaves this attack, and must find the job to kill.
  attack = Job(Attacking([this, used] { CompleteAttack(*this, *used); }, order));
  if (IsEnableContinueSkillAttack(order.attackIndex))
    Restart(autoContinuSkillCo_, AutoContinuSkillCo(order.attackIndex));
}

Vec3 MonsterFSM::ChangeUseSkillPosition(AttackIndex index) {
  if (const AttackCasePtr used = monsterAttack->Case(index)) {
    // Pulls the point back to within the case's range and stores it. For a unit at 0 and a target
    // at 10, the aim is 9; a range of 6 makes it 6, and a range of 12 leaves 9.
    useSkillPosition = MoveTowards(position(), useSkillPosition, used->attackableRange);
  }
  return useSkillPosition;
}

bool MonsterFSM::IsHaveKnockBackAttack(AttackIndex index) const {
  const AttackCasePtr used = monsterAttack->Case(index);
  return used && std::ranges::any_of(used->attackAttributes, [](const auto& record) {
           return record->functionType == FunctionType::KnockBack;
         });
}
