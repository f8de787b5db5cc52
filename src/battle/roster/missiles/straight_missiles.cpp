/*
 * Flies missiles along their own forward direction and settles what a touch, an arrival or the end
 * of the range does. `LinearMissile` stops at the unit or object it hits, `SplashLinearMissile`
 * bursts over an area, and `PierceDotDamageMissile` pauses after a hit and flies on.
 * `MagicMissile` does not fly: its `Init` casts on the target and removes the node.
 */
#include "battle/roster/missiles/straight_missiles.hpp"

#include "battle/roster/field/attackable.hpp"
#include "battle/units/monster_attack.hpp"
#include "battle/units/monster_fsm.hpp"
#include "engine/time/random.hpp"
#include "ui/objects.hpp"

using GlobalMethod::ABInstantiate;

void LinearMissile::OnFrame() {
  if (!isMove) return;
  FlyForward(speed);
  if (IsOutOfRange()) Stop();
  previousPosition = position();
}

void LinearMissile::DamageToTarget(Node& target) {
  HitAndStop(target, [this](MonsterFSM& unit) {
    if (IsBlockedBy(unit)) {
      unit.ShiledDefence();
    } else {
      Hit(unit, previousPosition);
    }
  });
}

bool LinearMissile::IsBlockedBy(const MonsterFSM& unit) const {
  constexpr float shieldAngle = 30;
  const int blockChance = unit.IsHero() || unit.isBoss ? 100 : 30;
  // Relies on the order of `UnitState`: the states from `Idle` to `MoveToPoint` leave the hand
  // free.
  const bool hasHandFree = unit.state() >= UnitState::Idle && unit.state() <= UnitState::MoveToPoint;
  // The unit must face the missile: a head-on flight gives an angle of 0, while a unit turned 40
  // degrees aside cannot block.
  return isDefaultAttack && unit.haveShield && AngleBetween(unit.node().forward(), -node().forward()) < shieldAngle &&
         Random::Range(0, 100) < blockChance && hasHandFree;
}

void LinearFixDirectionMissile::Init() {
  LinearMissile::Init();
  const Ref<Node> effectPoint = attacker() ? attacker()->node().Find(attackAttribute->effectPositionAddress) : nullptr;
  if (effectPoint && effectPoint->parent()) {
    node().LookAt(effectPoint->parent()->position());
    // Faces away from the parent and level: a yaw of 30 toward it becomes 210. The effect below
    // takes this rotation, so the turn comes first.
    node().SetRotation(FromYaw(node().angles().y + 180));
  }
  ABInstantiate(initEffect, position(), node().rotation());
}

void SplashLinearMissile::OnFrame() {
  constexpr float arrivalDistance = 1.3f;
  if (!IsFlying()) return;
  FlyForward(speed);
  const bool hasArrived = attackAttribute->isDestroyOfAttackableRange && Distance(position(), desPos) < arrivalDistance;
  // Its own node only fills the parameter, for `DamageToTarget` ignores it and bursts in place.
  if (position().y < 0 || hasArrived) DamageToTarget(node());
}

void SplashLinearMissile::DamageToTarget(Node& /*target*/) {
  ShowAttackRange(position());
  Explode();
}

void PierceMissile::Init() {
  Missile::Init();
  KeepLevel();
}

void PierceMissile::OnFrame() {
  FlyForward(speed);
  if (!IsOutOfRange()) return;
  ABInstantiate(attackAttribute->secondEffectObject, position());
  node().Destroy();
}

void PierceDotDamageMissile::Init() {
  Missile::Init();
  KeepLevel();
  attackRange = attackAttribute->attackRange;
}

void PierceDotDamageMissile::OnFrame() {
  if (dontMoveTime > Time::Now()) return;
  FlyForward(speed);
  if (disableTime >= Time::Now() || !attacker() || !DamageNearby()) return;
  // A hit starts both waits, a miss neither. With steps of 0.2 and 0.5 and a hit at 10, it flies
  // on at 10.2 and may hit again after 10.5.
  dontMoveTime = Time::Now() + dontMoveStepTime;
  disableTime = Time::Now() + disableStepTime;
}

bool PierceDotDamageMissile::DamageNearby() {
  bool hasHit = false;
  // `|=` still makes the call after an earlier hit, so one victim does not spare the rest.
  for (const auto& unit : EnemiesWithin(attackRange)) hasHit |= EffectDamageToTarget(unit->node(), false);
  for (const auto& object : Attackable::All()) {
    if (Distance(object->position(), position()) < attackRange) hasHit |= EffectDamageToTarget(object->node(), false);
  }
  return hasHit;
}

void MagicMissile::Init() {
  Missile::Init();
  if (TargetMonster && !TargetMonster->isDie) {
    // The cooldown starts only for a living target; otherwise the cast is dropped without one.
    monsterAttack->StartAttackCool(attackCase->attackIndex, true);
    Cast(*TargetMonster);
  }
  node().Destroy();
}

void MagicMissile::Cast(MonsterFSM& target) {
  const AttackAttribute& record = *attackAttribute;
  const std::string icon = monsterAttack->IconOf(record.attackIndex);
  switch (record.functionType) {
    case FunctionType::PhysicalDefenceBuff:
      target.ApplyBuff(record.functionType, static_cast<float>(record.damage), record.functionTime, icon,
                       record.secondEffectObject);
      break;
    case FunctionType::HealPotion: target.ReceiveHeal(record.damage, true); break;
    case FunctionType::MakeSlave:
      ABInstantiate(record.secondEffectObject, target.HeadPoint());
      target.MakeSlave(record.functionTime, icon);
      break;
    // Shows the effect, and then hits like the function types without a case of their own.
    case FunctionType::Default: ABInstantiate(record.secondEffectObject, target.position()); [[fallthrough]];
    default: EffectDamageToTarget(target.node(), false);
  }
}
