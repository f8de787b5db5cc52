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

std::optional<Vec3> NearestWalkable(Vec3 from, Vec3 wanted) {
  const float distance = Distance(from, wanted);
  if (const auto near = Navigation::Sample(wanted, distance)) return near;
  // The mesh is farther from the point than the unit is, so the unit goes half of the way.
  const auto far = Navigation::Sample(wanted, farthestOffMesh);
  if (!far) return std::nullopt;
  return Navigation::Sample(Lerp(from, *far, 0.5f), distance * 0.5f).value_or(*far);
}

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
  if (const auto point = NearestWalkable(node().position(), desPos)) navMeshAgent->SetDestination(*point);
}

void MonsterMovement::SetDesPosAvoidWall(Vec3 targetPos, float offsetDis) {
  if (!navMeshAgent || !navMeshAgent->IsActive()) return;
  const Vec3 here = node().position();
  navMeshAgent->SetDestination(IsWallBetween(here, targetPos) ? targetPos : MoveTowards(targetPos, here, offsetDis));
}

void MonsterMovement::EnabledMove(bool enable) {
  if (navMeshAgent) navMeshAgent->movesNode = enable;
}
