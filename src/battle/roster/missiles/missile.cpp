/*
 * Runs the life of a missile from `OnCreate`, which collects its parts, through `Init`, which arms
 * it, to `Stop`, which starts the one routine that removes it. The creator must fill the record
 * and any target before `Init`, which works from them. Touches go through `OnEnter` to
 * `DamageToTarget`, which the kinds of missile override with the hitting helpers defined here.
 */
#include "battle/roster/missiles/missile.hpp"

#include "battle/roster/field/attackable.hpp"
#include "battle/roster/jobs/object_pool.hpp"
#include "battle/roster/jobs/preview_attack_area.hpp"
#include "battle/units/monster_fsm.hpp"
#include "battle/units/surroundings.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/particles.hpp"
#include "ui/objects.hpp"

void Missile::OnCreate() {
  crashCollider = Get<Collider>();
  particleSystems = node().GetAllBelow<Particles>();
  obj = node().Find("Obj");
  groundTraceObj = node().Find("GroundTraceObj");
}

void Missile::Init() {
  isInit = true;
  previousPosition = position();
  if (TargetMonster) {
    attackTargetType = AttackTargetType::Enemy;
    targetTransform = TargetMonster->node();
  } else if (TargetObject) {
    attackTargetType = AttackTargetType::Object;
    targetTransform = TargetObject->node();
  }
  Start(LifeCo());
  initTime = Time::Now();
}

Routine Missile::LifeCo() {
  // The tail is part of the life: with a life time of 3 and a tail of 0.5, it stops at 2.5 and is
  // gone at 3.
  co_await Seconds(attackAttribute->lifeTime - remainTailTime);
  Stop();
}

void Missile::DelayDestroy(bool isObjDestory, bool isGroundTraceObjDestroy) {
  if (obj && isObjDestory) obj->Hide();
  if (groundTraceObj && isGroundTraceObjDestroy) groundTraceObj->Hide();
  // A wall, a hit and the end of the life may each lead here; a later call can hide more but does
  // not start the tail anew.
  if (!_DelayDestroyCo) _DelayDestroyCo = Start(DelayDestroyCo());
}

Routine Missile::DelayDestroyCo() {
  isMove = false;
  if (crashCollider) crashCollider->SetEnabled(false);
  for (const auto& particles : particleSystems) {
    if (particles) particles->Stop();
  }
  PreviewAttackArea::Release(previewAttackAreaGo);
  co_await Seconds(remainTailTime);
  node().Destroy();
}

void Missile::OnEnter(Collider& other) {
  constexpr float wallLeeway = 2;
  Node& touched = other.node();
  if (!isInit || IsOwnSide(touched)) return;
  TouchWall(touched, wallLeeway);
  // A `Solo` missile has no own side, so its attacker must be ruled out here by its node.
  if (attackCase && !(attacker() && &attacker()->node() == &touched)) DamageToTarget(touched);
}

Ref<Node> Missile::Shooter() const { return attacker() ? &attacker()->node() : nullptr; }

void Missile::TouchWall(const Node& other, float leeway) {
  // With a leeway of 2, a shooter 1.5 away lets it pass; once the shooter is gone, a wall stops it
  // at any distance.
  if (other.tag != "Wall" || (Shooter() && Distance(Shooter()->position(), position()) <= leeway)) return;
  MonsterFSM::DuplicatePoolObject(Pools::DefenceShieldEffect, position());
  Stop();
}

bool Missile::EffectDamageToTarget(Node& target, bool isDestroy) {
  const auto unit = target.Get<MonsterFSM>();
  const auto object = target.Get<Attackable>();
  // The attacker is known to exist before the comparison, so a node without a unit is not taken
  // for it, and its object can be hit.
  if (!attacker() || unit == attacker()) return false;

  bool wasTaken = unit && !unit->isDie && Hit(*unit, previousPosition);
  if (object && !object->isDestroy) wasTaken = Hit(*object, previousPosition);
  if (wasTaken && isDestroy) Stop();
  return wasTaken;
}

void Missile::HitAndStop(Node& target, const std::function<void(MonsterFSM&)>& hitUnit) {
  const auto unit = target.Get<MonsterFSM>();
  const auto object = target.Get<Attackable>();
  if (!attacker() || unit == attacker()) return;

  if (unit && !unit->isDie) {
    if (hitUnit) {
      hitUnit(*unit);
    } else {
      Hit(*unit, previousPosition);
    }
  }
  if (object && !object->isDestroy) Hit(*object, previousPosition);
  if (unit || object) Stop();
}

void Missile::EffectDamageToRange() {
  if (const auto second = GlobalMethod::ABInstantiate(attackAttribute->secondEffectObject, position())) {
    // Tag and record come before `Init`, as the effect takes its side from the one and its damage
    // from the other.
    second->tag = node().tag;
    if (const auto object = second->Get<AttackObject>()) {
      object->attackAttribute = attackAttribute;
      object->Init();
    }
  }

  const float radius = attackAttribute->attackRange;
  for (const auto& unit : EnemiesWithin(radius)) Hit(*unit, previousPosition);
  // Only a missile with the player team's tag goes on to hurt objects.
  if (node().tag != Surroundings::PlayerTeam()) return;
  for (const auto& object : Attackable::All()) {
    if (object->tag() != node().tag && Distance(object->position(), position()) < radius) Hit(*object, position());
  }
}

void Missile::Explode() {
  GlobalMethod::ABInstantiate(SecondExplosionEffect, position());
  EffectDamageToRange();
  Stop();
}

bool Missile::IsTargetDie() const {
  if (!targetTransform) return true;
  if (attackTargetType == AttackTargetType::Object) return !TargetObject || TargetObject->isDestroy;
  return attackTargetType == AttackTargetType::Enemy && (!TargetMonster || TargetMonster->isDie);
}

void Missile::ShowAttackRange(Vec3 arrivalPosition) {
  constexpr float height = 0.5f, fadeSeconds = 0.2f;
  const Ref<Node> marker = MonsterFSM::DuplicatePoolObject(Pools::PreviousAttackArc, WithY(arrivalPosition, height));
  if (!marker) return;
  const Ref<Node> sphere = marker->Find("Sphere");
  sphere->Get<Mesh>()->color.a = 1;  // the marker's last use faded it out
  Tween::Fade(sphere, 0, fadeSeconds);
}

void Missile::FlyForward(float atSpeed) { node().Move(node().forward() * atSpeed * Time::Delta()); }

void Missile::CurveToward(Vec3 point, float secondsTurning) {
  constexpr float firstGrip = 0.01f, gripPerSecond = 0.1f;
  const Vec3 wanted = Normalized(point - position());
  if (wanted == Vec3(0)) return;
  // Each call takes this share of the remaining turn: 0.01 at first, and 0.01 + 0.1 * 1 = 0.11
  // after a second.
  node().SetRotation(Slerp(node().rotation(), LookRotation(wanted), firstGrip + gripPerSecond * secondsTurning));
}

void Missile::KeepLevel() { node().SetRotation(FromYaw(node().angles().y)); }

void Missile::LiftTo(float height) {
  if (position().y < height) node().SetPosition(WithY(position(), height));
}

bool Missile::IsOutOfRange() const {
  // `attacker()` is also empty without a record, so asking it first keeps a missing record from
  // being read. The distance is from where the attacker stands now, not from the launch.
  return attacker() && attackCase && attackAttribute->isDestroyOfAttackableRange &&
         Distance(position(), attacker()->position()) > attackCase->attackableRange;
}
