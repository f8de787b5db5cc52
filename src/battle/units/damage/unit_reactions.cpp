// What an interrupting hit does to a unit: flinches, shoves, ice, pulls and pins. Also freezing and shield blocks.
#include "battle/roster/jobs/object_pool.hpp"
#include "battle/roster/jobs/preview_attack_area.hpp"
#include "battle/units/clip_overlay.hpp"
#include "battle/units/monster_fsm.hpp"
#include "battle/units/monster_movement.hpp"
#include "battle/units/rules/damage.hpp"
#include "content/tables/global_data.hpp"
#include "engine/physics/physics.hpp"
#include "engine/time/random.hpp"

using SpeedKind = MonsterMovement::SpeedKind;

namespace {

constexpr float dodgeOutChance = 0.3f;    // during a reaction
constexpr float dodgeAfterChance = 0.2f;  // after one
constexpr float dodgeDistance = 5;
constexpr float pullSeconds = 0.3f;
constexpr float pullRemainder = 0.6f;  // of the distance to the centre
constexpr int knockStreakLimit = 3;
constexpr float knockImmunityExtraSeconds = 0.5f;
constexpr float helplessShare = 0.3f;  // of a knock-back
constexpr Color knockImmuneColor = Color::Bytes(125, 125, 125);

// The random number is drawn last, and only for a unit that may dodge at all.
bool DecidesToDodge(const MonsterFSM& unit, float chance) {
  return unit.IsNoControlHero() && unit.EnableDodgeJump() && Random::Unit() < chance;
}

// Goes straight backwards, so the unit must already face the source of the hit. A collider in the
// way ends the shove at the point where the ray meets it, whatever the weight. Otherwise weight
// shortens the way: an amount of 4 at weight 0.25 gives 3, and weight 1 gives no shove.
Vec3 ShoveDestination(const MonsterFSM& unit) {
  const Vec3 back = -unit.node().forward();
  const auto obstacle =
      Physics::CastRay({unit.position(), back}, unit.functionAmount, LayerMask::Of({"MonsterCollider"}));
  return obstacle ? obstacle->point : unit.position() + back * unit.functionAmount * (1 - unit.weight);
}

void TossBody(const MonsterFSM& unit, float height) {
  constexpr float riseSeconds = 0.3f, fallSeconds = 0.6f;
  const Ref<Node> body = unit.bodyTransform;
  if (!body) return;
  const float rest = unit.originalBodyTrYPosition;
  // Only the body node rises; the unit's own node stays on the ground. Height 2 at weight 0.25
  // lifts the body 1.5 above its rest. The follow-up holds copies of the body and the rest height,
  // because it runs after this function has returned.
  Tween::MoveLocal(body, Tween::Y, rest + height - height * unit.weight, riseSeconds)
      .Eased(Ease::OutExpo)
      .Then([body, rest] { Tween::MoveLocal(body, Tween::Y, rest, fallSeconds).Eased(Ease::OutBounce); });
}

// OnDamaging gives both back once the reaction has run, so a routine that calls this has to be
// awaited there.
void TakeControl(MonsterFSM& unit) {
  unit.enableUseSkill = false;
  unit.SetEnableControl(false);
}

Routine StandInIce(Ref<MonsterFSM> unit, float seconds) {
  // Halts the clip so that the unit holds its pose in the ice. The tint and the effect of the same
  // hit belong to the affliction, not to this routine.
  unit->SetAnimationPlay(false);
  unit->isDodgeJumpable = false;
  TakeControl(*unit);
  unit->StopMoving();
  co_await Seconds(seconds);
  unit->SetAnimationPlay(true);
}

Routine GetPulled(Ref<MonsterFSM> unit, Vec3 desPos) {
  Tween::Move(unit->node(), desPos, pullSeconds).Eased(Ease::OutCubic);
  TakeControl(*unit);
  unit->PlayAnimation("OnDamage");
  // Waits exactly as long as the move lasts, so the unit is stopped only once it has been drawn
  // in.
  co_await Seconds(pullSeconds);
  unit->StopMoving();
}

// Chooses what follows a reaction. A joystick hero goes idle and leaves the next step to the
// player. Others carry out a dodge decided during the reaction, or else draw once more. Where both
// draws are made, the chance of a dodge is 0.3 + 0.7 * 0.2 = 0.44.
void CompleteReaction(MonsterFSM& unit) {
  PreviewAttackArea::Release(unit.previewAttackAreaGo);
  if (unit.IsJoystickHero()) return unit.SetState(UnitState::Idle);
  if (unit.isDodgeJumpAfterOnDamage || DecidesToDodge(unit, dodgeAfterChance)) {
    return unit.ChageDodgeJumpState(unit.FindDodgePosition(unit.nearestEnemy, dodgeDistance));
  }
  unit.FollowOrSelectState();
}

}  // namespace

void MonsterFSM::BattleOnDamage() {
  Vec3 desPos = position();
  // Brought to the unit's own height, so that a pull stays level.
  damagedPosition.y = desPos.y;
  if (functionType == FunctionType::KnockBack || functionType == FunctionType::PushBack) {
    // Must come before ShoveDestination, which takes "back" from the direction the unit faces.
    LookAtXZ(damagedPosition);
    desPos = ShoveDestination(*this);
  } else if (functionType == FunctionType::BlackHoll) {
    // Keeps 0.6 of the distance: a unit 10 away from the centre ends up 6 away.
    desPos = damagedPosition + (desPos - damagedPosition) * pullRemainder;
  }
  // The values are handed over as a copy, so a later hit that overwrites the unit's fields does
  // not change them for this reaction.
  EnterOnDamageState({functionType, functionTime, functionAmount2, damagedPosition, desPos});
}

void MonsterFSM::EnterOnDamageState(Reaction reaction) {
  onDamage = Job(OnDamaging([this] { CompleteReaction(*this); }, reaction));
}

Routine MonsterFSM::OnDamaging(Completion complete, Reaction reaction) {
  if (isDie) co_return;
  // Pushes, pins and plain flinches leave this on throughout. Knock-backs, ice and pulls switch it
  // off through TakeControl.
  enableUseSkill = true;
  switch (reaction.functionType) {
    case FunctionType::KnockBack:
      // For a knock-back functionTime is the speed, not a duration, and functionAmount2 is the
      // height of the toss. How long it lasts follows from the clip.
      Restart(_OnDamageKnockBackCo, OnDamageKnockBackCo(reaction.damagedPosition, reaction.functionTime,
                                                        reaction.desPos, reaction.functionAmount2));
      co_await _OnDamageKnockBackCo;
      break;
    case FunctionType::PushBack:
      Restart(_OnDamagePuchBackCo, OnDamagePushBackCo(reaction.desPos));
      co_await _OnDamagePuchBackCo;
      break;
    case FunctionType::IntoxicateIceRigid: co_await StandInIce(*this, reaction.functionTime); break;
    case FunctionType::BlackHoll: co_await GetPulled(*this, reaction.desPos); break;
    case FunctionType::FixPosition:
      PlayAnimation("OnDamage");
      // Not awaited: the pin runs beside the reaction and may outlast it. With a clip of 0.5
      // seconds and a pin of 3, the unit can act again after 0.5 but cannot walk until 3.
      Start(FixPositionCo(reaction.functionTime));
      co_await Seconds(ClipLength("OnDamage"));
      break;
    default: Restart(_OnDamageDefaultAttackCo, OnDamageDefaultAttackCo()); co_await _OnDamageDefaultAttackCo;
  }
  // Skills and control come back before the completion runs, since that may pick the unit's next
  // state.
  enableUseSkill = true;
  SetEnableControl(true);
  complete();
}

Routine MonsterFSM::OnDamageKnockBackCo(Vec3 from, float speed, Vec3 desPos, float knockBackHeight) {
  TakeControl(*this);
  isDodgeJumpable = false;
  isKnockBack = true;
  LookAtXZ(from);
  PlayAnimation("KnockBack");
  monsterMovement->SetSpeed(SpeedKind::Fix, speed);
  monsterMovement->SetDestination(desPos);
  TossBody(*this, knockBackHeight);

  float seconds = ClipLength("KnockBack");
  // The third knock-back of a streak still plays, but opens a span of immunity and starts the
  // count afresh. A clip of 1 second gives 1.5 seconds of immunity. This is set before a dodge may
  // shorten the wait below, so it is based on the full clip.
  if (continueKnockCount >= knockStreakLimit) {
    SetEndKnockBackTime(seconds + knockImmunityExtraSeconds);
    continueKnockCount = 0;
  }
  isDodgeJumpAfterOnDamage = DecidesToDodge(*this, dodgeOutChance);
  // A unit that will dodge gets up early, after 20 to 50 percent of the clip.
  if (isDodgeJumpAfterOnDamage) seconds *= Random::Range(0.2f, 0.5f);
  // The wait is split so that dodging becomes possible partway through. Of 1 second, the first 0.3
  // are helpless and the other 0.7 are not. A wait cut to 0.5 splits into 0.15 and 0.35.
  co_await Seconds(helplessShare * seconds);
  isDodgeJumpable = true;
  co_await Seconds((1 - helplessShare) * seconds);

  StopMoving();
  // Without this the unit would keep walking at the speed of the knock-back.
  monsterMovement->SetSpeed(SpeedKind::Default);
  isKnockBack = false;
  if (IsAutomatic()) TargetNearestEnemy();
}

Routine MonsterFSM::OnDamagePushBackCo(Vec3 desPos) {
  PlayAnimation("OnDamage");
  StopMoving();
  // Here too functionTime serves as a speed. The push ends with the clip, whether or not the
  // destination has been reached.
  monsterMovement->SetSpeed(SpeedKind::Fix, functionTime);
  monsterMovement->SetDestination(desPos);
  co_await Seconds(ClipLength("OnDamage"));
  StopMoving();
  monsterMovement->SetSpeed(SpeedKind::Default);
}

Routine MonsterFSM::OnDamageDefaultAttackCo() {
  StopMoving();
  PlayAnimation("OnDamage");
  isDodgeJumpAfterOnDamage = DecidesToDodge(*this, dodgeOutChance);
  // A coming dodge cuts the flinch to a random part of the clip; otherwise the clip plays to its
  // end.
  co_await Seconds(ClipLength("OnDamage") * (isDodgeJumpAfterOnDamage ? Random::Unit() : 1));
}

// Holds the unit by a fixed speed of 0 instead of taking control away, so it can still turn to
// other actions while pinned.
Routine MonsterFSM::FixPositionCo(float seconds) {
  isFixPosition = true;
  monsterMovement->SetSpeed(SpeedKind::Fix, 0);
  co_await Seconds(seconds);
  isFixPosition = false;
  monsterMovement->SetSpeed(SpeedKind::Default);
}

void MonsterFSM::SetEndKnockBackTime(float waitTime) { Restart(EndDontKnockTimeCo_, EndDontKnockTimeCo(waitTime)); }

Routine MonsterFSM::EndDontKnockTimeCo(float waitTime) {
  // The end time and the tint cover the same span, so the colour shows how long the immunity
  // lasts.
  endDontKnockBackTime = Time::Now() + waitTime;
  co_await ChangeColor(knockImmuneColor, waitTime);
}

// Decides whether a hit fails to make the unit flinch. Units of type Monster never resist, and
// only plain hits and pushes can be resisted. The item bonus is tried first; if it fails, a
// second, separate draw goes by the level gap. An attacker of level 30 against a hero of level 25
// passes 5, and a weaker attacker a negative number.
bool MonsterFSM::IsStiffResistance(FunctionType type, int attackerLv) const {
  if (HeroType == Definition::HeroType::Monster) return false;
  if (type != FunctionType::Default && type != FunctionType::PushBack) return false;
  if (Rules::ChanceHolds(addItemStiffResistance, Random::Range(0, 100))) return true;
  return Rules::ResistsStiffness(GlobalData::instance->stiffResistanceAttributes, attackerLv - heroInfo.lv, isBoss,
                                 Random::Range(0, 100));
}

void MonsterFSM::BattleFreeze() { EnterFreezeState(); }

void MonsterFSM::EnterFreezeState() { freeze = Job(Freezing()); }

// Nothing follows the wait, so this routine does not bring the unit back itself; whatever ends the
// freeze has to do that.
Routine MonsterFSM::Freezing() { co_await Seconds(unlimited); }

void MonsterFSM::ShiledDefence() { Restart(DefenceAniCo_, DefenceAniCo()); }

Routine MonsterFSM::DefenceAniCo() {
  constexpr Vec3 shieldHeight{0, 1.5f, 0};
  constexpr float slowSeconds = 0.5f, recoveryPerFrame = 0.06f;
  // Placed ahead of the unit and 1.5 up, in the direction it faces at the moment of the block.
  DuplicatePoolObject(Pools::DefenceShieldEffect, position() + node().forward() + shieldHeight);
  PlaySound(DataType::BattleClip::DefenseShield);
  monsterMovement->ReductionSpeed(slowSeconds, recoveryPerFrame);
  co_await PlayOverlay(animator, "Defence");
}
