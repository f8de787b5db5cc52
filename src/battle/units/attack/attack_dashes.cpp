// The movement steps and the sounds of an attack.
#include "battle/units/monster_attack.hpp"
#include "battle/units/monster_fsm.hpp"
#include "battle/units/monster_movement.hpp"
#include "engine/physics/physics.hpp"

// Steps run one after another and their delays add up: with delays of 0.2 and 0.3 the second step
// begins at least 0.5 seconds in. The case is taken by value, so the routine keeps its own handle
// on it across the waits.
Routine MonsterAttack::ChangeSpeed(AttackCasePtr used) {
  monsterMovement->EnabledMove(true);
  for (const SpeedAttribute& step : used->speedAttributes) {
    // A zero vector counts as no position chosen. The unit's own place is filled in, so a timed
    // dash without a target stays put.
    if (monsterFSM->useSkillPosition == Vec3(0)) monsterFSM->useSkillPosition = node().position();
    co_await Seconds(step.delayTime);

    monsterMovement->SetSpeed(MonsterMovement::SpeedKind::Fix, step.momentSpeed);
    if (monsterFSM->isMovingSkillAttacking) monsterFSM->LookJoypadDirection();
    switch (step.speedAttributeType) {
      case SpeedAttributeType::ToMouseOverPosition: DashToPoint(*used); break;
      // The one dash that is waited for; the others return at once, and the cool-down below starts
      // while they still move.
      case SpeedAttributeType::ToNearestEnemy: co_await DashToEnemy(step.distanceToEnemy); break;
      case SpeedAttributeType::FixTimeMousePosition: DashInTime(step.arriveTime); break;
      case SpeedAttributeType::FixDistance: DashAhead(step.momentDistance); break;
    }
    StartAttackCool(used->attackIndex, true);
  }
}

// Joystick heroes go straight ahead by the attack's range, position skills to the chosen spot,
// others to the nearest enemy. With none of these the destination is left unchanged.
void MonsterAttack::DashToPoint(const AttackCase& used) {
  MonsterFSM& unit = *monsterFSM;
  if (unit.IsJoystickHero()) {
    unit.LookAtXZ(unit.position() + node().forward());
    monsterMovement->SetDestination(unit.position() + node().forward() * used.attackableRange);
  } else if (unit.isPositionSkill) {
    monsterMovement->SetDestination(unit.useSkillPosition);
  } else if (unit.nearestEnemy) {
    monsterMovement->SetDestination(unit.nearestEnemy->position());
  }
}

// Aims for a point short of the enemy: with the enemy 10 away and a distance of 2, the point lies
// 8 away. It is worked out anew each frame because the enemy moves, and the enemy is tested first
// because it can vanish between frames.
Routine MonsterAttack::DashToEnemy(float distanceToEnemy) {
  const auto goal = [&] {
    return MoveTowards(monsterFSM->nearestEnemy->position(), node().position(), distanceToEnemy);
  };
  if (!monsterFSM->nearestEnemy) co_return;
  for (Vec3 point = goal(); monsterFSM->nearestEnemy && Distance(node().position(), point) > distanceToEnemy;) {
    point = goal();
    monsterFSM->LookAtXZ(point);
    monsterMovement->SetDestination(point);
    co_await NextFrame();
  }
}

void MonsterAttack::DashInTime(float arriveTime) {
  leanId = Tween::Value(node(), 0, 1, arriveTime,
                        [this, from = node().position(), to = monsterFSM->useSkillPosition](float progress) {
                          node().SetPosition(Lerp(from, to, progress));
                          // The destination follows the tweened position, so the movement
                          // component has no older goal to pull the unit towards.
                          monsterMovement->SetDestination(node().position());
                        });
}

// A monster in the way shortens the dash to the point where the ray meets it. Without one, a field
// object close ahead keeps the unit where it stands.
void MonsterAttack::DashAhead(float distance) {
  const Ray ahead{node().position(), node().forward()};
  if (const auto hit = Physics::CastRay(ahead, distance, LayerMask::Of({"MonsterCollider"}))) {
    monsterMovement->SetDestination(hit->point);
  } else {
    monsterMovement->SetDestination(IsGoFoward() ? ahead.origin + ahead.direction * distance : ahead.origin);
  }
}

void MonsterAttack::LeanCancel() { leanId.Cancel(); }

Routine MonsterAttack::GenerateVoiceSound(SoundAttribute voice) {
  if (!voice.soundSoruce) co_return;
  co_await Seconds(voice.soundDelayTime);
  monsterFSM->PlaySound(voice.soundSoruce, voice.soundVolume, MonsterFSM::SoundKind::shout);
}

Routine MonsterAttack::GenerateSound(AttackCasePtr used) {
  for (const SoundAttribute& sound : used->soundAttributes) {
    // Each delay counts from the sound before it, not from the start of the attack.
    co_await Seconds(sound.soundDelayTime);
    monsterFSM->PlaySound(sound.soundSoruce, sound.soundVolume, MonsterFSM::SoundKind::other, sound.clipType,
                          sound.battleClip);
  }
}
