/*
 * Steers missiles toward a unit or object and hits it by nearness or by touch. A frame checks the
 * target before it reads it, then turns the missile and flies it forward. `FollowChainMissile` and
 * `LinearThenFollow` choose targets with `Nearest` and store them in the `Missile` fields that the
 * next frame reads.
 */
#include "battle/roster/missiles/homing_missiles.hpp"

#include "battle/roster/field/attackable.hpp"
#include "battle/units/monster_fsm.hpp"

namespace {

Vec3 ChestOf(const Node& target) { return target.position() + Axis::up; }

// The first of the nearest candidates that are nearer than `limit`.
template <class T>
Ref<T> Nearest(const std::vector<Ref<T>>& candidates, Vec3 from, float limit, auto isWanted) {
  Ref<T> nearest;
  for (const Ref<T>& candidate : candidates) {
    const float distance = Distance(candidate->position(), from);
    // `limit` shrinks to the best distance so far, and an equal one does not replace it: with a
    // limit of 5, distances of 6, 3, 3 and 2 take the first 3 and then the 2.
    if (distance >= limit || !isWanted(*candidate)) continue;
    nearest = candidate;
    limit = distance;
  }
  return nearest;
}

}  // namespace

void FollowMissile::OnFrame() {
  constexpr float hitDistance = 1.1f;
  if (!IsFlying()) return;
  // Must come before the target is read: without a target `IsTargetDie` is true, and nothing here
  // turns the follow mode on again.
  if (IsTargetDie()) isFollowMode = false;
  if (isFollowMode) node().LookAt(ChestOf(*targetTransform));
  FlyForward(speed);
  // Measured from the target's position, while the flight aims 1 above it; 1.1 still counts as a
  // hit when the missile reaches that point.
  if (isFollowMode && Distance(position(), targetTransform->position()) < hitDistance) DamageToTarget(*targetTransform);
}

void FollowMissile::OnTriggerEnter(Collider& other) {
  constexpr float wallLeeway = 3;
  Node& touched = other.node();
  TouchWall(touched, wallLeeway);
  if (isFollowMode && (!isInit || targetTransform != &touched)) return;
  if (!IsOwnSide(touched)) DamageToTarget(touched);
}

void FollowChainMissile::OnFrame() {
  constexpr float hitDistance = 0.5f;
  if (!IsFlying()) return;
  if (IsTargetDie()) return Stop();
  node().LookAt(ChestOf(*targetTransform));
  FlyForward(speed);
  if (Distance(position(), ChestOf(*targetTransform)) >= hitDistance) return;

  Strike(*targetTransform);
  // Limits hops, not strikes: a maximum of 2 allows three strikes, and 0 allows one.
  if (curChainCount >= maxChainCount) return Stop();
  ++curChainCount;
  if (!FindNextTarget()) Stop();
}

void FollowChainMissile::Strike(Node& target) {
  if (const auto unit = target.Get<MonsterFSM>(); unit && !unit->isDie && attacker()) {
    Hit(*unit, position());
    if (!isAllowOverlap) chainedGoUIDList.push_back(unit->myIndex);
  }
  if (const auto object = target.Get<Attackable>(); object && !object->isDestroy && attacker()) {
    Hit(*object, previousPosition);
    if (!isAllowOverlap) chainedGoUIDList.push_back(object->objectUID);
  }
  // Set even when nothing was hit, so that the next hop goes elsewhere.
  lastOnDamageTarget = target;
}

bool FollowChainMissile::MayHopTo(const Node& candidate, int64_t uid) const {
  if (lastOnDamageTarget == &candidate || IsOwnSide(candidate)) return false;
  // A `Solo` missile does not ask the list, so it may return to earlier victims, though not
  // straight to the last.
  return node().tag == keys::Solo || std::ranges::find(chainedGoUIDList, uid) == chainedGoUIDList.end();
}

// Units go first: an object is considered when no unit qualifies, even if it is nearer. The type
// changes along with the target, because `IsTargetDie` chooses by it which one to check.
bool FollowChainMissile::FindNextTarget() {
  if (const auto unit = Nearest(MonsterFSM::All(), position(), chainDistance, [this](const MonsterFSM& candidate) {
        return IsEnemy(candidate) && MayHopTo(candidate.node(), candidate.myIndex);
      })) {
    attackTargetType = AttackTargetType::Enemy;
    TargetMonster = unit;
    targetTransform = unit->node();
    return true;
  }
  const auto object = Nearest(Attackable::All(), position(), chainDistance, [this](const Attackable& candidate) {
    return MayHopTo(candidate.node(), candidate.objectUID);
  });
  if (!object) return false;
  attackTargetType = AttackTargetType::Object;
  TargetObject = object;
  targetTransform = object->node();
  return true;
}

void SplashFollowMissile::OnFrame() {
  constexpr float arrivalDistance = 1;
  if (!IsFlying()) return;
  if (!TargetMonster) return Explode();
  const Vec3 chest = ChestOf(TargetMonster->node());
  node().LookAt(TargetMonster->position());
  FlyForward(speed);
  LiftTo(chest.y);
  if (Distance(position(), chest) >= arrivalDistance) return;
  ShowAttackRange(position());
  Explode();
}

void LinearThenFollow::Init() {
  Missile::Init();
  // Drops the target that its creator gave, so the flight stays straight until `FindTarget` picks
  // one after `delayTime`.
  TargetMonster = {};
  startTime = Time::Now();
}

void LinearThenFollow::OnFrame() {
  if (!isMove) return;
  const float followedFor = Time::Now() - (startTime + delayTime);
  if (followedFor > 0 && !TargetMonster) FindTarget();
  if (isFollowMode && TargetMonster && !TargetMonster->isDie) CurveToward(ChestOf(TargetMonster->node()), followedFor);
  FlyForward(speed);

  if (followedFor > 0 && attacker() && position().y < ChestOf(attacker()->node()).y) {
    LiftTo(ChestOf(attacker()->node()).y);
  } else if (TargetMonster) {
    LiftTo(ChestOf(TargetMonster->node()).y);
  }
  if (IsOutOfRange()) {
    isFollowMode = false;
    Stop();
  }
  previousPosition = position();
}

void LinearThenFollow::FindTarget() {
  TargetMonster = Nearest(MonsterFSM::All(), position(), MonsterFSM::unlimited,
                          [this](const MonsterFSM& unit) { return IsEnemy(unit) && !unit.IsDead(); });
  if (TargetMonster) isFollowMode = true;
}
