// One use of an attack case, from the wind-up through its charge to the end of its clip.
#include "battle/roster/field/attackable.hpp"
#include "battle/roster/jobs/object_pool.hpp"
#include "battle/roster/jobs/preview_attack_area.hpp"
#include "battle/roster/missiles/charge_attack_effect.hpp"
#include "battle/stage/control/control_manager.hpp"
#include "battle/stage/hud/hp_bar.hpp"
#include "battle/units/battle_methods.hpp"
#include "battle/units/monster_attack.hpp"
#include "battle/units/monster_fsm.hpp"
#include "battle/units/surroundings.hpp"
#include "ui/colors.hpp"
#include "ui/objects.hpp"

namespace {

using Aim = MonsterAttack::Aim;
using AttackOrder = MonsterFSM::AttackOrder;

// Plays one attack as a coroutine on the unit. Attacking finds the target, waits out the order's
// delay, turns the unit, and starts the clip, sounds and preview. A charged case is then held by a
// Charge that is polled every frame, and Deliver starts the jobs for damage, effects, dashes,
// buffs and summons. The unit carries the shared state: the jobs, the visuals and the flags that
// Announce sets and Attacking clears. Clearing must come before the completion call, which may
// begin another attack.
constexpr float aboveGround = 0.1f;

Aim FindTarget(MonsterFSM& unit, const AttackOrder& order) {
  // With no target found, the aim stays at the unit's own ordered position.
  Aim aim{.desPos = order.trPos};
  if (order.attackTargetType == AttackTargetType::Object) {
    aim.object = Attackable::Registered(order.targetIndex);
  } else if (order.attackTargetType != AttackTargetType::None) {
    aim.enemy = MonsterFSM::Registered(order.targetIndex);
  }
  if (aim.object) aim.desPos = aim.object->position();
  if (aim.enemy) aim.desPos = aim.enemy->position();
  // Comes after the enemy's position on purpose of order: for a ground attack the chosen point
  // wins, even if an enemy was found.
  if (order.attackTargetType == AttackTargetType::Ground) aim.desPos = order.useSkillPosition;
  if (order.attackTargetType != AttackTargetType::Enemy) return aim;

  if (!aim.enemy) {
    // The ordered enemy is gone, so the unit turns towards the nearest one, but aim.enemy stays
    // null.
    if (const auto nearest = unit.FindNearestEnemy()) aim.desPos = nearest->position();
  } else if (aim.enemy->tag() != unit.tag() || aim.enemy->tag() == keys::Solo) {
    unit.SetNearestEnemy(aim.enemy);
  }
  return aim;
}

// The joystick hero strikes at what it faces, not at what it was ordered to.
void AimByHand(MonsterFSM& unit, const AttackCase& used, Aim& aim) {
  const auto faced = unit.ChangeTarget(aim.desPos, aim.object, used.attackType, used.attackableRange);
  // With nobody faced, aim.enemy and the nearest enemy stay as FindTarget left them.
  if (!faced) return;
  aim.enemy = faced;
  unit.SetNearestEnemy(faced);
}

void Announce(MonsterFSM& unit, const AttackCase& used) {
  unit.CreatInitEffect(used.initEffect, used.customEffect);
  unit.CreatRangeDisplayEffect(used);
  if (used.attackIndex != AttackIndex::DefaultAttack && !used.isHiddenSkill) unit.SetIsActiveAttacking(true);
  unit.onAttackIndex = used.attackIndex;
  unit.isSuperSkillAttacking = used.isSuperSkill;
  unit.isMovingSkillAttacking = used.isMovingSkill;
}

void WindUp(MonsterFSM& unit, const AttackCasePtr& used, Vec3 targetPos) {
  unit.PlayAnimation(used->clipName);
  if (used->effectSlashGo) {
    used->effectSlashGo->Show();
    unit.effectSlash = used->effectSlashGo;
  }
  unit.Restart(unit.stopAggroDownCo, unit.StopAggroDown());
  // The preview must exist before a charge begins, because Grow turns and widens it while the
  // skill is held.
  if (used->isShowAttackRange) unit.SetPreviewAttackAreaCo(*used, targetPos);
  unit.voiceSound = Job(unit.monsterAttack->GenerateVoiceSound(used->voiceSoundAttribute));
  unit.generateSound = Job(unit.monsterAttack->GenerateSound(used));
}

void Deliver(MonsterFSM& unit, const AttackCasePtr& used, const AttackOrder& order, const Aim& aim) {
  MonsterAttack& attack = *unit.monsterAttack;
  // Only a direct attack starts the damage job here; the effect, speed and buff jobs start for
  // every type that gets this far.
  if (used->attackType == AttackType::DirectAttack) {
    unit.generateAttackDamage = Job(attack.GenerateDamage(used, order.attackTargetType, order.targetIndex));
  }
  unit.generateAttackEffect = Job(attack.GenerateEffect(used, aim));
  unit.changeAttackSpeed = Job(attack.ChangeSpeed(used));
  unit.generateBuff = Job(attack.GenerateBuff(used));
  if (used->attackType == AttackType::SummonMonster) {
    // The earlier summon job may still be waiting out its delay, so it is stopped before a new one
    // takes its place.
    unit.generateSommonMonster.Kill();
    unit.generateSommonMonster = Job(unit.SummonMonster(used));
  }
}

// The hold of a charged attack. Its owner asks once a frame whether it is over.
class Charge {
 public:
  Charge(MonsterFSM& unit, AttackCase& used) : unit(unit), used(used) {
    unit.chargeAttackEffectGo = Visual(used.chargeAttackEffect);
    unit.chargeAttackEffect2Go = Visual(used.chargeAttackEffect2);
    ShowBar(true);
  }

  bool IsOver() {
    // The hard limit is tested first, so isReleased is still false when time runs out and End
    // reports a failure.
    if (Time::Now() >= startAttackTime + used.chargeInvokeEndTime) return true;
    isCharging = unit.IsChargingCondition(isCharging, startAttackTime, used);
    if (isCharging) Grow();
    // Letting go early does not end the hold at once. With a start time of 0.5, a release at 0.2
    // seconds stops the growth, and the hold ends at 0.5 unless charging resumes.
    isReleased = !isCharging && Time::Now() >= startAttackTime + used.chargeInvokeStartTime;
    return isReleased;
  }

  // False when it ran out unreleased.
  bool End() {
    for (const auto& visual : {unit.chargeAttackEffectGo, unit.chargeAttackEffect2Go}) {
      if (visual) visual->EndEffect();
    }
    ShowBar(false);
    return isReleased;
  }

 private:
  Ref<ChargeAttackEffect> Visual(const Template& source) const {
    const Ref<Node> copy = GlobalMethod::ABInstantiate(source, unit.position());
    // Either step can yield null, so the code that uses these visuals tests them each time.
    const auto visual = copy ? copy->Get<ChargeAttackEffect>() : nullptr;
    if (visual)
      visual->Init(GlobalMethod::ToEffectPosition(unit.node(), used.chargeEffectPos, used.chargeEffectPosAddress));
    return visual;
  }

  void ShowBar(bool show) const {
    if (unit.hpBar && unit.IsPlayerTeam()) unit.hpBar->EnableChargeBar(show);
  }

  Vec3 AimPoint() const {
    if (unit.IsJoystickHero()) {
      // A centred stick gives a zero direction, which cannot be faced; the hero then keeps its
      // heading and aims straight ahead.
      if (unit.lookDirection != Vec3(0)) unit.LookAtXZ(unit.position() + unit.lookDirection);
    } else if (unit.IsSelectedHero() && ControlManager::instance->isDragMode) {
      return ControlManager::instance->dragPoint;
    } else if (unit.nearestEnemy) {
      return unit.nearestEnemy->position();
    }
    return unit.position() + unit.node().forward();
  }

  void Grow() {
    constexpr float narrowest = 0.3f, widening = 0.5f;  // shares of the hit's range
    const Vec3 aimPoint = WithY(AimPoint(), aboveGround);
    unit.LookAtXZ(aimPoint);
    const float fullTime = used.chargeInvokeMaxTime - used.chargeInvokeStartTime;
    // With a start of 0.5 and a maximum of 1.5, the full time is 1 second, so half a second gives
    // 0.5. Equal times would divide by zero and count as fully charged.
    const float amount = fullTime > 0 ? std::min((Time::Now() - startAttackTime) / fullTime, 1.f) : 1;

    if (unit.previewAttackAreaGo && !used.attackAttributes.empty()) {
      unit.previewAttackAreaGo->node().LookAt(aimPoint);
      // For a range of 5, the width grows from 1.5 when empty through 2.75 at half charge to 4 at
      // full charge.
      unit.previewAttackAreaGo->SetWidth((narrowest + amount * widening) * used.attackAttributes.front()->attackRange);
    }
    if (unit.chargeAttackEffectGo) {
      unit.chargeAttackEffectGo->UpdateChargeAmount(amount);
      used.chargeAmount = unit.chargeAttackEffectGo->DamageAmount(amount);
    }
    if (unit.hpBar) RefreshBar(*unit.hpBar, amount);
  }

  void RefreshBar(HpBar& bar, float amount) {
    constexpr float warningTime = 0.5f;
    // The exact comparison works because std::min in Grow returns 1 itself once the time is up.
    Color color = amount == 1 ? DataType::chargeBarMaxColor : DataType::chargeBarColor;
    // The exchange runs only at full charge and remembers it, so the effect plays once per charge.
    if (amount == 1 && !std::exchange(isInitMaxEffect, true)) bar.MaxChageEffect();
    const bool isRunningOut = Time::Now() > startAttackTime + used.chargeInvokeEndTime - warningTime;
    // In the last half second each call flips the flag, so the bar alternates between its usual
    // colour and colorTr. The first of these calls still shows the usual one.
    if (isRunningOut && std::exchange(isChargeTrColor, !isChargeTrColor)) color = DataType::colorTr;
    bar.ImmediatelyRefreshChargeBar(amount, color);
  }

  MonsterFSM& unit;
  AttackCase& used;
  // Taken when the Charge is built, so neither the order's wait nor the wind-up calls count
  // towards the hold.
  float startAttackTime = Time::Now();
  bool isCharging = true;
  bool isReleased = false;
  bool isInitMaxEffect = false;
  bool isChargeTrColor = false;
};

std::optional<Vec3> RangeDisplayPoint(const MonsterFSM& unit, const AttackCase& used) {
  const Vec3 lift = Axis::up * aboveGround;
  if (used.rangeDisplayEffectPosition == RangeDisplayEffectPosition::CurrentPosition) return unit.position() + lift;
  if (used.rangeDisplayEffectPosition == RangeDisplayEffectPosition::UseSkillPosition) {
    if (unit.IsJoystickHero()) return unit.position() + unit.node().forward() * used.attackableRange;
    if (unit.isPositionSkill) return unit.useSkillPosition + lift;
  }
  // Also reached by UseSkillPosition when the unit has no position skill. With no enemy either,
  // the result is empty and no range effect is made.
  return unit.nearestEnemy ? std::optional(unit.nearestEnemy->position() + lift) : std::nullopt;
}

}  // namespace

Routine MonsterFSM::Attacking(Completion complete, AttackOrder order) {
  node().SetPosition(order.trPos);
  StopMoving();
  // The order's values are written back to the unit, since its fields may have changed after the
  // order was made.
  isPositionSkill = order.isPositionSkill;
  useSkillPosition = order.useSkillPosition;
  lastAttackStartTime = Time::Now();
  Aim aim = FindTarget(*this, order);
  if (order.waitTime > 0) {
    PlayAnimation("Idle");
    co_await Seconds(order.waitTime);
  }

  // EnterAttackState has replaced None and checked that the case exists. The shared pointer keeps
  // the case alive across the waits below.
  AttackCasePtr used = monsterAttack->attackCase.at(SlotOf(order.attackIndex));
  if (IsJoystickHero() && order.attackTargetType != AttackTargetType::Ground && !used->isTargetMyTeam) {
    AimByHand(*this, *used, aim);
  }
  LookAtXZ(aim.desPos);
  Announce(*this, *used);
  OverideAttack(used, aim.enemy, order.useSkillPosition);
  WindUp(*this, used, aim.desPos);

  bool isSuccessAttack = true;
  float attackAnimationTime = ClipLength(used->clipName);
  endAttackTime = Time::Now() + attackAnimationTime;
  if (used->skillUseKind == SkillUseKind::PointAreaCharge) {
    Charge charge(*this, *used);
    while (!charge.IsOver()) co_await NextFrame();
    isSuccessAttack = charge.End();
    if (isSuccessAttack) PlayAnimation(used->chargeAttackClipName);
    // A failed charge has already used up part of the first clip. If that clip lasts 4 seconds and
    // the limit is 3, 1 second is left to wait.
    attackAnimationTime =
        isSuccessAttack ? ClipLength(used->chargeAttackClipName) : attackAnimationTime - used->chargeInvokeEndTime;
  }

  if (isSuccessAttack && IsAttackType(used->attackType)) Deliver(*this, used, order, aim);
  // The cost is also paid when a charge runs out and nothing is delivered. Cases of the NextAttack
  // kind do not pay here.
  if (used->skillUseKind != SkillUseKind::NextAttack) SetCurrentSp(currentSp - used->needSp);
  co_await Seconds(attackAnimationTime);

  if (order.attackIndex != AttackIndex::DefaultAttack) SetIsActiveAttacking(false);
  isSuperSkillAttacking = false;
  isMovingSkillAttacking = false;
  onAttackIndex = AttackIndex::None;
  // Must stay last: it may start the next attack, whose flags the resets above would otherwise
  // wipe.
  complete();
}

bool MonsterFSM::IsChargingCondition(bool /*isCharging*/, float startAttackTime, const AttackCase& used) const {
  // A hero steered by hand charges for as long as the drag lasts. Otherwise time decides: with a
  // maximum of 1.5 and a start of 0.5, the charge stops growing after 1 second.
  if (IsSelectedHero() && (!IsAutomatic() || Surroundings::WasJustSteered())) {
    return ControlManager::instance->isDragMode;
  }
  return Time::Now() < startAttackTime + used.chargeInvokeMaxTime - used.chargeInvokeStartTime;
}

Ref<PreviewAttackArea> MonsterFSM::SetPreviewAttackAreaCo(const AttackCase& used, Vec3 targetPos) {
  const Ref<Node> marker = DuplicatePoolObject(Pools::PreviewAttackArea, targetPos);
  previewAttackAreaGo = marker ? marker->Get<PreviewAttackArea>() : nullptr;
  if (previewAttackAreaGo) previewAttackAreaGo->Init(node(), used, targetPos);
  return previewAttackAreaGo;
}

void MonsterFSM::CreatRangeDisplayEffect(const AttackCase& used) {
  if (const auto point = RangeDisplayPoint(*this, used)) GlobalMethod::ABInstantiate(used.rangeDisplayEffect, *point);
}

void MonsterFSM::CreatSlashEffect() {
  for (const AttackCasePtr& used : monsterAttack->attackCase) {
    if (used->effectSlashGo) continue;  // a unit can be initialised twice
    used->effectSlashGo = GlobalMethod::ABInstantiate(used->effectSlash, position(), node().rotation());
    // A case without a slash effect keeps a null reference, which WindUp tests before showing it.
    if (!used->effectSlashGo) continue;
    used->effectSlashGo->SetParent(node());
    used->effectSlashGo->Hide();
  }
}
