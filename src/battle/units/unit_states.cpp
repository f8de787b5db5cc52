// The state machine: changing state, idling, and choosing what to do next.
#include "battle/roster/field/attackable.hpp"
#include "battle/roster/jobs/preview_attack_area.hpp"
#include "battle/roster/missiles/charge_attack_effect.hpp"
#include "battle/stage/areas/fight_area.hpp"
#include "battle/stage/areas/next_area_gate.hpp"
#include "battle/stage/buttons/btn_skill.hpp"
#include "battle/stage/buttons/btn_skill_group.hpp"
#include "battle/stage/control/control_manager.hpp"
#include "battle/stage/hud/hp_bar.hpp"
#include "battle/units/monster_attack.hpp"
#include "battle/units/monster_fsm.hpp"
#include "battle/units/monster_movement.hpp"
#include "battle/units/rules/state_changes.hpp"
#include "battle/units/surroundings.hpp"
#include "engine/render/mesh.hpp"
#include "engine/time/random.hpp"

using Definition::Mode;
using State = MonsterFSM::State;

namespace {

constexpr float fastChangeSeconds = 0.1f;
constexpr int fastChangeLimit = 11;
constexpr float idleSeconds = 1;
constexpr float lookAroundSeconds = 0.2f;
// An idle unit goes after the selected hero from 4 units away, a busy one only from 10, so a fight
// isn't dropped over a short gap.
constexpr float idleFollowDistance = 4;
constexpr float busyFollowDistance = 10;

// Entering a state can ask for another, so this also bounds the recursion.
void GuardAgainstThrashing(MonsterFSM& unit, State wanted) {
  const bool isFast = Time::Now() - unit.stateChangeTime < fastChangeSeconds;
  // Counts changes that each come less than 0.1 s after the last; a slower one or `Die` starts
  // again at 0. The eleventh in a row puts `Idle` in place of the wanted state.
  unit.sameStateCount = isFast && wanted != State::Die && unit._state == wanted ? unit.sameStateCount + 1 : 0;
  unit.stateChangeTime = Time::Now();
  if (unit.sameStateCount < fastChangeLimit) return;
  unit._state = State::Idle;
  unit.sameStateCount = 0;
}

// A reaction or a jump gives control back at its end, which one that is cut short never reaches.
void RegainControl(MonsterFSM& unit, State previous) {
  const auto takesControl = [](State state) { return state == State::OnDamage || state == State::DodgeJump; };
  const State next = unit._state;
  if (!takesControl(previous) || takesControl(next) || next == State::Freeze || next == State::Die) return;
  unit.enableUseSkill = true;
  // On the way to the next area control stays off, as `MoveToNextAreaTrigger` left it.
  if (!unit.isGoingToDoor) unit.SetEnableControl(true);
}

void FollowSelectedHero(MonsterFSM& unit) {
  unit.SetState(State::Chase);
  unit.SetNearestEnemy({});
}

// A ref alone is not enough: a dead enemy or a destroyed object may still be set, and counts as no
// target.
bool HasTarget(const MonsterFSM& unit) {
  return (unit.nearestEnemy && unit.nearestEnemy->state() != State::Die) ||
         (unit.nearestAttackableObject && !unit.nearestAttackableObject->isDestroy);
}

// The more HP a unit has lost, the likelier it is to go.
bool FetchItemWhenHurt(MonsterFSM& unit) {
  if (unit.tag() != keys::MyTeam && unit.tag() != keys::Solo) return false;
  const Ref<GetableItem> item = unit.FindNearestGetableItem();
  // At 30% HP the chance to go is 70%. At full HP the right side is 0, so the unit never goes.
  if (!item || Random::Unit() >= 1 - unit.HpRatio()) return false;
  unit.SetMoveToGetableItem(item);
  return true;
}

// Items come before objects. True means that a command has been given, so the caller must not
// choose another state.
bool ClearUpTheField(MonsterFSM& unit) {
  if (!unit.IsPlayerTeam() || !unit.IsAutomatic()) return false;
  if (const Ref<GetableItem> item = unit.FindNearestGetableItem()) {
    unit.SetMoveToGetableItem(item);
    return true;
  }
  const Ref<Attackable> object = unit.FindNearestAttackableObject(360);
  if (object) unit.SetMoveAndAttack(object);
  return static_cast<bool>(object);
}

bool WalkToNextArea(MonsterFSM& unit) {
  if (!unit.IsPlayerTeam() || !Surroundings::IsAutoSkill() || !unit.enableControl) return false;
  if (!Surroundings::IsMode({Mode::Stage, Mode::Mine})) return false;
  const Ref<FightArea> area = FightArea::Current();
  if (area && area->nextAreaGate) area->nextAreaGate->MoveHero();
  // `MoveHero` gives no result here, so success is read from the flag that `MoveToNextAreaTrigger`
  // raises.
  return unit.isGoingToDoor;
}

void CompleteIdle(MonsterFSM& unit) {
  // The fixed time holds for one idle only; the next starts without it unless it is set again.
  unit.fixIdleTime = 0;
  if (!unit.nearestEnemy && unit.IsFollowState(idleFollowDistance)) return FollowSelectedHero(unit);
  unit.SelectState();
}

}  // namespace

// Leaves the old state, settles which one is really entered, then enters it. The wanted state can
// be replaced by the thrashing guard, then by a queued `nextState`, and last by
// `OverrideChangeState`, so callers must not assume that they got what they asked for.
void MonsterFSM::SetState(State wanted) {
  const State previous = _state;
  // Counts refused requests too. It has to rise before `ExitState`, because `ExitAttackState`
  // compares it with `dragSkillStateCount`.
  ++stateCount;
  if (!ValidStateCheck(wanted, previous)) return;

  ExitState(_state);
  _state = wanted;
  if (wanted == State::Freeze) {
    SkillCancel();
    SetEnableControl(false);
  }
  GuardAgainstThrashing(*this, wanted);
  if (nextState != State::None) {
    SetEnableControl(true);
    _state = std::exchange(nextState, State::None);
  }
  _state = OverrideChangeState(_state);
  // Reads the final `_state`, so it has to follow every replacement above.
  RegainControl(*this, previous);
  // Stays last: entering can call `SetState` again, and anything after it would work on a state
  // already left.
  SetAndSendState(_state);
}

// Imposes a state without the validity check, the count or the entry routine, so the new state's
// job is not started here. `Die` is final.
void MonsterFSM::SetNetState(State imposed) {
  if (_state == State::Die) return;
  ExitState(_state);
  // The exchange writes `_state` before `RegainControl` runs, which thus sees the imposed state as
  // the next one and receives the old one as its argument.
  RegainControl(*this, std::exchange(_state, imposed));
}

bool MonsterFSM::ValidStateCheck(State wanted, State previous) {
  const Rules::StateGate gate{.hasBattleStarted = ControlManager::instance && ControlManager::instance->isStart,
                              .hasBattleEnded = Surroundings::HasBattleEnded(),
                              .isGoingToDoor = isGoingToDoor,
                              .enableControl = enableControl,
                              .isDodgeJumpable = isDodgeJumpable,
                              .enableUseSkill = enableUseSkill};
  const Rules::Verdict verdict = Rules::JudgeStateChange(wanted, previous, gate);
  // The nested call carries out the whole change to `Idle`. The false returned afterwards makes
  // the outer `SetState` stop instead of entering a second state.
  if (verdict == Rules::Verdict::IdleInstead) SetState(State::Idle);
  return verdict == Rules::Verdict::Accept;
}

void MonsterFSM::ExitState(State left) {
  switch (left) {
    case State::None: return;
    case State::Idle: return idle.Kill();
    case State::RunAway: return runAway.Kill();
    case State::MoveAttack: return moveAttack.Kill();
    case State::MoveToPoint: return moveToPoint.Kill();
    case State::Chase: return chase.Kill();
    case State::Freeze: return freeze.Kill();
    case State::DodgeJump: return ExitDodgeJumpState();
    case State::Attack: return ExitAttackState();
    case State::OnDamage: return ExitOnDamageState();
    case State::Die:
      die.Kill();
      monsterAttack->_ShareBuffCo.Stop();
      return DummyReset();
  }
}

// Runs whether the jump ended or was cut short, so flags, transparency and speed are put back here
// and not left to the jump's own job.
void MonsterFSM::ExitDodgeJumpState() {
  dodgeJump.Kill();
  SetIsActiveAttacking(false);
  isSuperSkillAttacking = false;
  isMovingSkillAttacking = false;
  if (meshRenderer) meshRenderer->color.a = 1;
  monsterMovement->SetSpeed(MonsterMovement::SpeedKind::Default);
}

// The jobs go first, so that no damage, effect or sound of this attack arrives once it is over.
// After that come its visuals, the pending follow-ups and the index of the next attack.
void MonsterFSM::ExitAttackState() {
  for (const Job& job : {attack, generateAttackDamage, generateAttackEffect, generateSommonMonster, changeAttackSpeed,
                         generateSound, voiceSound, generateBuff}) {
    job.Kill();
  }
  SetIsActiveAttacking(false);
  // A dragged skill keeps its point through the change that its own command makes.
  if (stateCount != dragSkillStateCount + 1) isPositionSkill = false;

  if (effectSlash) effectSlash->Hide();
  if (directAttackEffect) directAttackEffect->Destroy();
  PreviewAttackArea::Release(previewAttackAreaGo);
  if (chargeAttackEffectGo) chargeAttackEffectGo->EndEffect();
  if (chargeAttackEffect2Go) chargeAttackEffect2Go->EndEffect();
  if (hpBar) hpBar->EnableChargeBar(false);
  _UseContinueSkillCo.Stop();
  autoContinuSkillCo_.Stop();

  // Equal indices mean that the attack that ran is still the one on order, so it is spent and
  // cleared. If a new command has already written another index, that one is kept.
  if (IsSelectedHero() && attackIndex == onAttackIndex) {
    if (const Ref<BtnSkill> button = BtnSkillGroup::ButtonOf(SlotOf(attackIndex)))
      button->isUseableContinueSkill = false;
    attackIndex = AttackIndex::None;
  }
  monsterMovement->SetSpeed(MonsterMovement::SpeedKind::Default);
  // Comes after the clearing above, which would otherwise wipe out the queued follow-up. The
  // exchange empties the queue, so it is used once.
  if (nextSkillIndex != AttackIndex::None) attackIndex = std::exchange(nextSkillIndex, AttackIndex::None);
  isMovingSkillAttacking = false;
}

void MonsterFSM::ExitOnDamageState() {
  onDamage.Kill();
  monsterMovement->SetSpeed(MonsterMovement::SpeedKind::Default);
  SetAnimationPlay(true);
  isDodgeJumpAfterOnDamage = false;
  isKnockBack = false;
  _OnDamageDefaultAttackCo.Stop();
  _OnDamagePuchBackCo.Stop();
  _OnDamageKnockBackCo.Stop();
  // A knock-back stopped halfway can leave the body off its height. Only y is restored; x and z
  // stay.
  if (bodyTransform) bodyTransform->SetLocalPosition(WithY(bodyTransform->localPosition(), originalBodyTrYPosition));
}

void MonsterFSM::SetAndSendState(State entered) {
  switch (entered) {
    case State::None: return;
    case State::Idle: return BattleIdle();
    case State::RunAway: return BattleRunAway();
    case State::MoveAttack: return BattleMoveAttack();
    case State::MoveToPoint: return BattleMoveToPoint();
    case State::Chase: return BattleChase();
    case State::DodgeJump: return BattleDodgeJump();
    case State::Attack: return BattleAttack();
    case State::OnDamage: return BattleOnDamage();
    case State::Freeze: return BattleFreeze();
    case State::Die: return BattleDie();
  }
}

// Tries the choices in order of urgency: an item when hurt, a target, clearing the field, the next
// area, escape, and attack last. Each helper that returns true has already acted, so the method
// must return at once. A hero under the joystick only idles, as the player decides for it.
void MonsterFSM::SelectState() {
  if (IsJoystickHero()) return SetState(State::Idle);
  if (FetchItemWhenHurt(*this)) return;
  if (!HasTarget(*this) && !TargetNearestEnemy() && ClearUpTheField(*this)) return;

  // Asked again because `TargetNearestEnemy` may just have found one.
  if (!HasTarget(*this)) {
    if (!WalkToNextArea(*this)) SetState(State::Idle);
    return;
  }
  const bool mayEscape = IsPlayerTeam() || tag() == keys::Solo;
  if (mayEscape && (CheckRunAwayArcher() || CheckRunAwayFromMultyEnemy())) return;
  AttackState();
}

void MonsterFSM::FollowOrSelectState() {
  if (IsFollowState(busyFollowDistance)) return FollowSelectedHero(*this);
  SelectState();
}

// The leader doesn't follow itself. Summoned units follow in every mode, others only in `Stage`.
// The distance is inclusive: at exactly 4, an idle unit already follows.
bool MonsterFSM::IsFollowState(float callDistance) const {
  const Ref<MonsterFSM> leader = ControlManager::SelectedHero();
  if (!leader || leader == this || !IsPlayerTeam()) return false;
  return (isSummonMonster || Surroundings::IsMode(Mode::Stage)) && DistanceTo(*leader) >= callDistance;
}

void MonsterFSM::BattleIdle() { EnterIdleState(fixIdleTime); }

void MonsterFSM::EnterIdleState(float idleTime) {
  idle = Job(Idling([this] { CompleteIdle(*this); }, idleTime));
}

// Waits out `idleTime`, then looks around for up to a second in steps of 0.2 s, so about five
// times. It ends early once there is an enemy and the attack is ready. `complete` then picks the
// next state.
Routine MonsterFSM::Idling(Completion complete, float idleTime) {
  Ref<MonsterFSM> enemy = nearestEnemy;
  StopMoving();
  if (enemy) LookAtXZ(enemy->position());
  PlayAnimation("Idle");
  co_await Seconds(idleTime);

  // Fixed before the joystick wait, so a hero released after more than a second skips the looking
  // and goes straight on.
  const float endTime = Time::Now() + idleSeconds;
  while (IsJoystickHero()) co_await NextFrame();

  const auto hasNothingToDo = [&] {
    // In `Defender` the selected hero waits the full time even with an enemy at hand.
    return !enemy || !monsterAttack->IsAttackableTime() || (Surroundings::IsMode(Mode::Defender) && IsSelectedHero());
  };
  while (Time::Now() < endTime && hasNothingToDo()) {
    co_await Seconds(lookAroundSeconds);
    if (!enemy && !IsJoystickHero()) enemy = FindNearestEnemy();
  }
  if (enemy) SetNearestEnemy(enemy);
  complete();
}
