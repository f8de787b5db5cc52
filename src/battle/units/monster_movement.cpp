#include "battle/units/monster_movement.hpp"

#include "battle/units/monster_fsm.hpp"
#include "content/tables/global_data.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"

namespace {

constexpr float farthestOffMesh = 20;
constexpr float changedAppearanceSpeed = 1;

bool IsWallBetween(Vec3 from, Vec3 to) {
  static const LayerMask blockers = LayerMask::Of({"Wall", keys::MyTeam, keys::EnemyTeam, keys::Solo});
  const auto hit = Physics::CastRay({from, Normalized(to - from)}, Physics::unlimited, blockers);
  return hit && hit->collider->node().tag == "Wall";
}

}  // namespace

void MonsterMovement::OnAttach() {
  navMeshAgent = Get<NavAgent>();
  monsterFSM = Get<MonsterFSM>();
}

void MonsterMovement::InitStat() {
  if (!GlobalData::instance) return;
  if (const MonsterAttribute* row = ValueOr(GlobalData::instance->monsterAttributeMap, monsterFSM->monsterId)) {
    chaseSpeed = monsterFSM->isChangeAppearanceHero ? changedAppearanceSpeed : row->speed;
  }
}

float MonsterMovement::FullSpeed() const { return (chaseSpeed + monsterFSM->addItemSpeed) * speedBuff; }

void MonsterMovement::SetSpeed(SpeedKind speedKind, float value) {
  if (!navMeshAgent) return;
  if (speedKind == SpeedKind::Default) value = monsterFSM->IsJoystickHero() ? 0 : FullSpeed();
  navMeshAgent->speed = monsterFSM->isFixPosition ? 0 : value;
}

void MonsterMovement::SetSpeedBuff(float factor) {
  speedBuff = factor;
  SetSpeed(SpeedKind::Default);
}

void MonsterMovement::ReductionSpeed(float applyTime, float addVelocity) {
  Restart(ReductionSpeedCo_, ReductionSpeedCo(applyTime, addVelocity));
}

Routine MonsterMovement::ReductionSpeedCo(float applyTime, float addVelocity) {
  reductionSpeed = 0;
  const float endTime = Time::Now() + applyTime;
  while (reductionSpeed < 1 && Time::Now() < endTime) {
    SetReduction(reductionSpeed + addVelocity);
    co_await NextFrame();
  }
  SetReduction(1);
}

void MonsterMovement::SetReduction(float factor) {
  reductionSpeed = factor;
  if (navMeshAgent && monsterFSM->IsAutomatic()) navMeshAgent->speed = FullSpeed() * reductionSpeed;
}

void MonsterMovement::SetDestination(Vec3 desPos) {
  if (!navMeshAgent || !navMeshAgent->IsActive()) return;
  const Vec3 here = node().position();
  const float distance = Distance(here, desPos);
  std::optional<Vec3> goal;
  if (Navigation::FindPath(here, desPos, navMeshPath)) {
    goal = Navigation::Sample(desPos, distance);
  } else {
    // No way leads there, so head for the nearest point of the mesh instead, if a way leads to that.
    goal = Navigation::Sample(desPos, farthestOffMesh);
    if (!goal || !Navigation::FindPath(here, *goal, navMeshPath)) return;
    // That point is farther away than the one asked for: go only about half of the way.
    if (distance < Distance(here, *goal)) goal = Navigation::Sample(Lerp(here, *goal, 0.5f), distance * 0.5f);
  }
  // Where a sample finds no mesh, the unit keeps the destination that it has.
  if (goal) navMeshAgent->SetDestination(*goal);
}

void MonsterMovement::SetDesPosAvoidWall(Vec3 targetPos, float offsetDis) {
  if (!navMeshAgent || !navMeshAgent->IsActive()) return;
  const Vec3 here = node().position();
  Vec3 goal = targetPos;
  // With a way and a clear line, stand off from the target on the side where the way starts. Otherwise the agent
  // finds its own way to the target.
  if (Navigation::FindPath(here, targetPos, navMeshPath) && !IsWallBetween(here, targetPos)) {
    const Vec3 start = navMeshPath.front();
    goal = Distance(start, targetPos) > offsetDis ? targetPos + offsetDis * Normalized(start - targetPos) : start;
  }
  navMeshAgent->SetDestination(goal);
}

void MonsterMovement::EnabledMove(bool enable) {
  if (navMeshAgent) navMeshAgent->movesNode = enable;
}
