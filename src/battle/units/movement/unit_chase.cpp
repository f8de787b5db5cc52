// Closing in: following the selected hero, and getting within reach of what an attack aims at.
#include "battle/roster/field/attackable.hpp"
#include "battle/stage/control/control_manager.hpp"
#include "battle/units/monster_attack.hpp"
#include "battle/units/monster_fsm.hpp"
#include "battle/units/monster_movement.hpp"
#include "battle/units/surroundings.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/time/random.hpp"

namespace {

// The follow point lies this far short of the leader, on the follower's side. With the leader at x
// = 10, the follower at x = 0 and an own offset of 0.5, it is 10 - 1.5 + 0.5 = 9.
constexpr float followGap = 1.5f;
constexpr float followArrival = 0.3f;
constexpr float approachArrival = 0.1f;
constexpr float approachStepSeconds = 0.2f;
constexpr float approachPatienceSeconds = 5;

float DistanceToGo(const MonsterFSM& unit) { return Distance(unit.position(), unit.navMeshAgent->destination()); }

// An attack index chosen beforehand is kept. Without one, SelectAttack picks by the object's place
// in Mine mode, and otherwise the default attack is used. The result -1 stands for no object.
int64_t AimAtObject(MonsterFSM& unit) {
  const Ref<Attackable> object = unit.nearestAttackableObject;
  // This flag reaches SetDesPosition as atPosition. Left set, it would send the unit to
  // useSkillPosition instead of to the object.
  unit.isPositionSkill = false;
  if (unit.attackIndex == AttackIndex::None) {
    const bool usesSkills = object && Surroundings::IsMode(Definition::Mode::Mine);
    unit.attackIndex =
        usesSkills ? unit.monsterAttack->SelectAttack(object->node().position(), false) : AttackIndex::DefaultAttack;
  }
  return object ? object->objectUID : -1;
}

// Nothing when there is no enemy to go for.
std::optional<int64_t> AimAtEnemy(MonsterFSM& unit) {
  const int64_t index = unit.TargetIndex(Surroundings::VsTeam());
  // This case passes the index on as it is, even -1, so it does not fall back to SelectState when
  // no enemy is registered.
  if (unit.attackIndex == AttackIndex::Skill1Attack) return index;
  const Ref<MonsterFSM> enemy = MonsterFSM::Registered(index);
  if (!enemy) return std::nullopt;
  // SetNearestEnemy drops the current target when it is handed a unit of the same tag, hence the
  // comparison first.
  if (unit.tag() != keys::Solo && enemy->tag() != unit.tag()) unit.SetNearestEnemy(enemy);
  if (unit.attackIndex == AttackIndex::None)
    unit.attackIndex = unit.monsterAttack->SelectAttack(enemy->position(), false);
  return index;
}

// Makes the unit or field object of that index the target, and returns its node.
Ref<Node> TakeTarget(MonsterFSM& unit, AttackTargetType targetType, int64_t index) {
  if (targetType == AttackTargetType::Enemy) {
    const Ref<MonsterFSM> enemy = MonsterFSM::Registered(index);
    if (!enemy) return {};
    // The node is returned whichever side the unit is on; this test just keeps SetNearestEnemy
    // from clearing the target over a teammate.
    if (unit.IsOtherSide(*enemy)) unit.SetNearestEnemy(enemy);
    return enemy->node();
  }
  const Ref<Attackable> object = ValueOr(Attackable::attackableOjects, index);
  if (!object) return {};
  unit.SetNearestAttackableObject(object);
  return object->node();
}

}  // namespace

void MonsterFSM::BattleChase() {
  const Ref<MonsterFSM> leader = ControlManager::SelectedHero();
  EnterChaseState(leader ? leader->myIndex : -1);
}

void MonsterFSM::EnterChaseState(int64_t chaseTargetHeroIndex) {
  chase = Job(Chasing([this] { SelectState(); }, chaseTargetHeroIndex));
}

// The leader is looked up again by index after each frame, so a leader that leaves the registry
// ends the chase through SelectState.
Routine MonsterFSM::Chasing(Completion complete, int64_t chaseTargetHeroIndex) {
  Ref<MonsterFSM> leader = Registered(chaseTargetHeroIndex);
  if (!leader) co_return complete();

  Vec3 previous = position();
  // Drawn once per chase: followers of one leader get different places, and a follower's own place
  // does not jitter from frame to frame.
  const Vec3 ownPlace{Random::Range(-1.f, 1.f), 0, Random::Range(-1.f, 1.f)};
  PlayAnimation("Run");
  // The loop condition measures against the agent's destination, so one has to be set before the
  // loop is entered.
  monsterMovement->SetDestination(leader->position() + ownPlace);
  monsterMovement->SetSpeed(MonsterMovement::SpeedKind::Default);
  while (DistanceToGo(*this) > followArrival) {
    co_await NextFrame();
    leader = Registered(chaseTargetHeroIndex);
    if (!leader) co_return complete();
    const Vec3 towardsLeader = Normalized(leader->position() - position());
    monsterMovement->SetDestination(leader->position() - followGap * towardsLeader + ownPlace);
    LookAlongStep(previous);
  }
  StopMoving();
  complete();
}

void MonsterFSM::BattleMoveAttack() {
  // Zero remains for the target types without a branch below. MoveAndAttacking looks the index up
  // for Enemy and Object alone.
  std::optional<int64_t> target = 0;
  if (attackTargetType == AttackTargetType::Object) {
    target = AimAtObject(*this);
  } else if (attackTargetType == AttackTargetType::MyTeam) {
    target = IsSelectedHero() ? TargetIndex(Surroundings::PlayerTeam()) : FindWeakMember()->myIndex;
  } else if (attackTargetType == AttackTargetType::Enemy) {
    target = AimAtEnemy(*this);
  }
  if (!target) return SelectState();
  // attackIndex and isPositionSkill are read here, after the aiming helpers have had their chance
  // to change them.
  EnterMoveAttackState(*target, attackIndex, isPositionSkill, attackTargetType);
}

// Relayed reports enter here directly, past the choice of target in BattleMoveAttack. Whatever
// ends the approach, its completion leads to the Attack state.
void MonsterFSM::EnterMoveAttackState(int64_t targetIndex, AttackIndex index, bool atPosition,
                                      AttackTargetType targetType) {
  const auto complete = [this] {
    if (moveKind == MoveKind::Touch) moveKind = MoveKind::AI;
    SetState(State::Attack);
  };
  if (index == AttackIndex::None) index = AttackIndex::DefaultAttack;
  moveAttack = Job(MoveAndAttacking(complete, targetIndex, index, atPosition, targetType));
}

Routine MonsterFSM::MoveAndAttacking(Completion complete, int64_t targetIndex, AttackIndex index, bool atPosition,
                                     AttackTargetType targetType) {
  attackTargetType = targetType;
  const AttackCasePtr used = monsterAttack->Case(index);
  const bool hasTarget = targetType == AttackTargetType::Enemy || targetType == AttackTargetType::Object;
  const Ref<Node> target = hasTarget ? TakeTarget(*this, targetType, targetIndex) : Ref<Node>();
  // With no such attack case or no target to walk to, the approach is skipped and the unit goes
  // straight to Attack.
  if (!used || (hasTarget && !target)) co_return complete();

  Vec3 previous = position();
  Vec3 point = targetType == AttackTargetType::Ground ? useSkillPosition : position();
  if (hasTarget) point = SetDesPosition(*target, *used, atPosition);
  PlayAnimation("Run");
  monsterMovement->SetDesPosAvoidWall(point, used->attackableRange);
  LookAtXZ(point);
  monsterMovement->SetSpeed(MonsterMovement::SpeedKind::Default);

  // Units other than the selected hero stop pursuing an enemy after five seconds and attack from
  // where they are. Objects and ground points have no such limit.
  const float giveUpTime = Time::Now() + approachPatienceSeconds;
  while (DistanceToGo(*this) > approachArrival) {
    // The target can vanish during the wait, so it is tested again before it is dereferenced.
    if (hasTarget && !target) break;
    if (targetType == AttackTargetType::Enemy && !IsSelectedHero() && Time::Now() > giveUpTime) break;
    // Recomputed on each pass, about every 0.2 seconds, so that the path follows a target that
    // moves.
    if (hasTarget) point = SetDesPosition(*target, *used, atPosition);
    monsterMovement->SetDesPosAvoidWall(point, used->attackableRange);
    co_await Seconds(approachStepSeconds);
    LookAlongStep(previous);
  }
  StopMoving();
  complete();
}

Vec3 MonsterFSM::SetDesPosition(const Node& targetTransform, const AttackCase& used, bool atPosition) const {
  if (atPosition) return useSkillPosition;
  if (used.invokeTiming == InvokeTiming::mouseOverPosition) return position();
  if (IsSelectedHero()) return targetTransform.position();
  // Those who share a target spread out to its left, middle and right.
  const auto lane = static_cast<float>(std::abs(myIndex % 3) - 1);
  // For index 3 the lane is 0 - 1 = -1, one unit to the right of the target; index 4 gives 0, the
  // middle; index 5 gives 1, the left. Right is the approaching unit's own. The abs keeps negative
  // indices within the same three lanes.
  return targetTransform.position() - lane * node().right();
}
