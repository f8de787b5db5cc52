// Facing, spacing out, and the walk to a point.
#include "base/numbers.hpp"
#include "battle/stage/control/move_mark.hpp"
#include "battle/units/monster_fsm.hpp"
#include "battle/units/monster_movement.hpp"
#include "battle/units/surroundings.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/time/random.hpp"

using Definition::Mode;

namespace {

constexpr float elbowRoom = 2.5f;
constexpr float warriorReach = 3;
constexpr float warriorPauseSeconds = 0.5f;

Vec3 SideStepPoint(const MonsterFSM& unit) {
  const float side = Random::Unit() > 0.5f ? -1 : 1;
  return unit.position() + side * Random::Range(2.f, 4.f) * unit.node().right();
}

// In an arena the unit heads for a random enemy and in a stage towards x = 0; elsewhere it goes to
// the position saved beforehand.
Vec3 EntryWalkPoint(const MonsterFSM& unit) {
  if (Surroundings::IsArena()) return unit.EnemyDirectionPos();
  return Surroundings::IsMode(Mode::Stage) ? unit.CenterDirectionPos() : unit.savePosition;
}

// Goes by the kind the walk started with, which the completion captured, not by the current
// moveKind. Walks other than a touch order go straight on to SelectState.
void CompleteWalk(MonsterFSM& unit, MoveKind kind) {
  if (kind != MoveKind::Touch || unit.IsJoystickHero()) return unit.SelectState();

  const bool hasLostSight = unit.nearestEnemy && unit.DistanceTo(*unit.nearestEnemy) > unit.sight;
  // After being sent beyond sight of its enemy, a unit without auto skill looks for one near its
  // new place.
  if (hasLostSight && !Surroundings::IsAutoSkill()) unit.TargetNearestEnemy();
  if (unit.classType != Definition::ClassType::Warrior || unit.IsEnemyWithinRange(warriorReach)) {
    return unit.SelectState();
  }
  // A warrior that was sent away lingers before it runs back into the fight.
  unit.fixIdleTime = warriorPauseSeconds;
  unit.SetState(UnitState::Idle);
}

}  // namespace

// A new goal has by definition not been reached, so the flag is reset along with the point.
void MonsterFSM::SetSavePosition(Vec3 point) {
  savePosition = point;
  isDestinationed = false;
}

void MonsterFSM::SetIsDestinationed(bool arrived) {
  isDestinationed = arrived;
  if (arrived && IsSelectedHero() && MoveMark::instance) MoveMark::instance->Hide();
}

bool MonsterFSM::EnableMove() const { return _state != State::OnDamage && !isActiveAttacking && !IsProvoked; }

// Making its own position the destination also brings the remaining distance to zero, which is
// what the walking loops test.
void MonsterFSM::StopMoving() { monsterMovement->SetDestination(position()); }

// The target is brought to the unit's own height, so that it turns without tilting up or down.
void MonsterFSM::LookAtXZ(Vec3 target) { node().LookAt(WithY(target, position().y)); }

// Also moves previous up to the current position, so a caller that needs the last step must
// measure it beforehand. From (0, 0, 0) to (0, 0, 1) the unit looks at (0, 0, 2).
void MonsterFSM::LookAlongStep(Vec3& previous) {
  const Vec3 step = position() - std::exchange(previous, position());
  LookAtXZ(position() + step);
}

Vec3 MonsterFSM::RandomPosition(int distance) const {
  return position() + Vec3{Random::Range(-distance, distance), 0, Random::Range(-distance, distance)};
}

Vec3 MonsterFSM::EnemyDirectionPos() const {
  std::vector<Ref<MonsterFSM>> enemies = All();
  std::erase_if(enemies, [&](const auto& unit) { return !IsOtherSide(*unit); });
  if (enemies.empty()) return Vec3(0);
  const Vec3 enemy = enemies[Random::Range(0, CountOf(enemies))]->position();
  return Lerp(position(), enemy, Random::Range(0.1f, 0.3f));
}

// One unit towards x = 0 at the same height and depth, for example from x = -3 to x = -2.
Vec3 MonsterFSM::CenterDirectionPos() const { return MoveTowards(position(), {0, position().y, position().z}, 1); }

bool MonsterFSM::IsMoveOtherMonster() {
  if (!Surroundings::IsMode({Mode::Stage, Mode::Raid, Mode::DefendingChanmpion, Mode::GuildWar})) return false;
  // Despite the name this finds the closest other unit of either side, so friends and foes are
  // both given room.
  const Ref<MonsterFSM> other = FindNearestHero();
  if (!IsAutomatic() || !other || DistanceTo(*other) >= elbowRoom) return false;

  Vec3 towardsOther = Normalized(other->position() - position());
  // Two units on the same spot have no direction between them, so a random one stands in.
  if (towardsOther == Vec3(0)) towardsOther = Normalized({Random::Unit(), Random::Unit(), 0});
  // With the other at x = 5 and this unit at x = 4, the point is 5 - 2.5 = 2.5. That is exactly
  // elbowRoom away, which the test above accepts as enough.
  SetSavePosition(other->position() - elbowRoom * towardsOther);
  moveKind = MoveKind::AI;
  SetState(State::MoveToPoint);
  return true;
}

void MonsterFSM::BattleMoveToPoint() {
  if (moveKind == MoveKind::Dodge) {
    const float hesitation = Random::Range(0.4f, 0.9f);
    // Halts the unit at once; the routine then holds it for the hesitation before the side step
    // begins.
    StopMoving();
    return EnterMoveToPointState(moveKind, SideStepPoint(*this), hesitation);
  }
  if (moveKind == MoveKind::HeroInit) SetSavePosition(EntryWalkPoint(*this));
  EnterMoveToPointState(moveKind, savePosition, 0);
}

void MonsterFSM::EnterMoveToPointState(MoveKind kind, Vec3 desPos, float waitTime) {
  moveToPoint = Job(MoveToPointing([this, kind] { CompleteWalk(*this, kind); }, kind, desPos, waitTime));
}

Routine MonsterFSM::MoveToPointing(Completion complete, MoveKind kind, Vec3 desPos, float waitTime) {
  Vec3 previous = position();
  // A relayed report comes here without passing BattleMoveToPoint, so the point is saved here as
  // well.
  if (kind == MoveKind::HeroInit) SetSavePosition(desPos);
  if (kind == MoveKind::Dodge) {
    PlayAnimation("Idle");
    StopMoving();
    co_await Seconds(waitTime);
  }
  PlayAnimation("Run");
  // While the hero is steered by joystick, the routine just keeps aiming ahead and does not set
  // desPos as the destination.
  while (IsJoystickHero()) {
    TargetAhead();
    co_await NextFrame();
  }

  monsterMovement->SetDestination(desPos);
  monsterMovement->SetSpeed(MonsterMovement::SpeedKind::Default);
  // A walk to an item also ends once the item is gone, and is then completed like an arrival.
  while (!WithinRange(position(), navMeshAgent->destination()) && (kind != MoveKind::EatItem || eatItem)) {
    co_await NextFrame();
    LookAlongStep(previous);
  }
  StopMoving();
  SetIsDestinationed(true);
  complete();
}
