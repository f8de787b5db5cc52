// What the player orders a hero to do, by tap, button or stick, and the follow-ups that chain attacks.
#include "battle/roster/field/getable_item.hpp"
#include "battle/stage/buttons/btn_skill.hpp"
#include "battle/stage/control/control_manager.hpp"
#include "battle/stage/control/joystick.hpp"
#include "battle/stage/control/move_mark.hpp"
#include "battle/stage/control/show_attack_range.hpp"
#include "battle/units/monster_attack.hpp"
#include "battle/units/monster_fsm.hpp"
#include "battle/units/monster_movement.hpp"
#include "battle/units/surroundings.hpp"
#include "content/tables/unit_rows.hpp"

using Definition::ClassType;

namespace {

// Squared deflections of the stick.
constexpr float stickTouched = 1e-10f;
// Being squared, this is a tilt of about 0.003, while `stickTouched` is one of 0.00001. Between
// the two the hero is in the walking state but does not move yet.
constexpr float stickPushed = 1e-5f;

// Runs from the two setters below when a flag really changes. A plain write to `enableControl` or
// `isActiveAttacking` leaves the icons as they were.
void RefreshSkillButtons(const MonsterFSM& unit) {
  if (!unit.btnHero || !unit.IsSelectedHero()) return;
  for (const auto& button : Surroundings::SkillButtons()) button->SetNotUseIcon(!unit.IsUsableSkill());
}

// Needs a control manager, so commands that come through here belong to a running battle.
AttackIndex ArmedSkill() { return static_cast<AttackIndex>(ControlManager::instance->applySkillNum); }

// The order settles conflicts: the enemy is the default, and a skill for the own team overrides
// it. The search for an enemy comes last, once the target type is final. `PointArea` is left out
// so that the `Ground` set by `UsePointSkill` survives.
void AimFor(MonsterFSM& unit, const AttackCase& used) {
  const SkillUseKind kind = used.skillUseKind;
  const bool seeksEnemy = kind <= SkillUseKind::NextAttack && kind != SkillUseKind::PointArea;
  if (seeksEnemy || unit.attackTargetType == AttackTargetType::None) unit.attackTargetType = AttackTargetType::Enemy;
  if (used.isTargetMyTeam) unit.attackTargetType = AttackTargetType::MyTeam;
  if (kind == SkillUseKind::Target || kind == SkillUseKind::Immediately) unit.AutoFindEnemy();
}

// The SP compared is the cost of the follow-up, not of the attack that leads to it. A hero under
// the joystick gets no follow-up this way.
bool CanAffordFollowUp(const MonsterFSM& unit, const AttackCase& used) {
  const AttackCasePtr followUp = unit.monsterAttack->Case(used.continueSkillIndex);
  return followUp && !unit.IsJoystickHero() && unit.currentSp >= followUp->needSp;
}

// Waits until the running attack reaches the moment at which it may be followed. If it began at 10
// s with an invoke time of 0.8, a press at 10.3 waits 0.5 s, and one at 11 goes through at once.
// `ExitAttackState` stops the wait, so a press does not outlive an attack that was cut short.
Routine UseContinueSkillCo(Ref<MonsterFSM> unit, AttackIndex pressed) {
  const AttackCasePtr running = unit->monsterAttack->Case(unit->attackIndex);
  const AttackCasePtr pressedCase = unit->monsterAttack->Case(pressed);
  if (!running || !pressedCase) co_return;
  if (unit->attackIndex == AttackIndex::DefaultAttack || pressed == AttackIndex::DefaultAttack) co_return;

  const bool chains = pressedCase->continueSkillIndex != AttackIndex::None;
  // A pressed skill that has a follow-up of its own moves the running chain one step on. One
  // without is used as it is.
  const AttackIndex next = chains ? running->continueSkillIndex : pressed;
  const float delay = unit->lastAttackStartTime + running->continueSkillInvokeStartTime - Time::Now();
  if (delay > 0) co_await Seconds(delay);
  unit->ChangeAttackState(UnitState::Attack, next);
}

// Starts no attack itself. It only queues one in `nextSkillIndex`, which `ExitAttackState` moves
// into `attackIndex`. An archer gets the special follow-up once enough default attacks are
// counted, and another default attack until then.
Routine UseContinueDefaultAttackCo(Ref<MonsterFSM> unit) {
  const AttackCasePtr running = unit->monsterAttack->Case(unit->attackIndex);
  if (!running || running->continueSkillIndex == AttackIndex::None) co_return;

  if (unit->classType == ClassType::Warrior) {
    unit->nextSkillIndex = running->continueSkillIndex;
  } else if (unit->classType == ClassType::Archer) {
    const bool isDue = unit->defaultAttackCount >= MonsterFSM::SPECIAL_ATTACK_COUNT;
    unit->nextSkillIndex = isDue ? running->continueSkillIndex : AttackIndex::DefaultAttack;
  }
  // Further presses do nothing for as long as this runs.
  if (unit->endAttackTime > Time::Now()) co_await Seconds(unit->endAttackTime - Time::Now());
}

}  // namespace

void MonsterFSM::SetEnableControl(bool enable) {
  if (std::exchange(enableControl, enable) != enable) RefreshSkillButtons(*this);
}

void MonsterFSM::SetIsActiveAttacking(bool attacking) {
  if (std::exchange(isActiveAttacking, attacking) != attacking) RefreshSkillButtons(*this);
}

// During a hit reaction only `enableUseSkill` decides, so a skill can be allowed there even while
// control is off.
bool MonsterFSM::IsUsableSkill() const {
  return _state == State::OnDamage ? enableUseSkill : !isActiveAttacking && enableControl;
}

// With auto skill on, selection changes the bar and nothing else, so the unit's current action
// goes on.
void MonsterFSM::SetSelectHoro(bool isSelect) {
  ChangeHpBarSprite(isSelect);
  if (Surroundings::IsAutoSkill()) return;
  if (!isSelect) {
    monsterMovement->SetSpeed(MonsterMovement::SpeedKind::Default);
    return StopMoving();
  }
  if (!IsJoystickHero()) return;
  const bool isWalking =
      _state == State::RunAway || _state == State::MoveAttack || _state == State::MoveToPoint || _state == State::Chase;
  if (isWalking) SetState(State::Idle);
  // `SteerByJoystick` moves the node itself, so the movement component is held at speed 0.
  monsterMovement->SetSpeed(MonsterMovement::SpeedKind::Fix, 0);
}

// The stick is recorded even while control is off; only the state changes and the step need
// control. A tilt of 0.001 squares to 0.000001, enough to enter `MoveToPoint` but too little to
// move.
void MonsterFSM::SteerByJoystick() {
  const Vec2 tilt = Joystick::Axes("Movement");
  movementVector = {tilt.x, 0, tilt.y};
  lookDirection = Normalized(movementVector);
  if (!enableControl) return;

  const float deflection = glm::dot(movementVector, movementVector);
  if (deflection >= stickTouched && _state == State::Idle) SetState(State::MoveToPoint);
  if (deflection < stickTouched && _state == State::MoveToPoint) SetState(State::Idle);
  // The state is read again because `SetState` may have refused the change or ended in another
  // state.
  if (deflection < stickPushed || _state != State::MoveToPoint || !monsterAttribute) return;

  const float speed =
      (monsterAttribute->speed + addItemSpeed) * monsterMovement->speedBuff * monsterMovement->reductionSpeed;
  // The step uses the direction alone, so beyond the threshold a slight tilt walks as fast as a
  // full one.
  node().Move(speed * (lookDirection * Time::Delta()));
  LookJoypadDirection();
}

// A stick at rest has no direction to turn to, so the last facing stays.
void MonsterFSM::LookJoypadDirection() {
  if (glm::dot(lookDirection, lookDirection) >= stickTouched) node().SetRotation(LookRotation(lookDirection));
}

// Accepts only `MoveAttack` and `Attack`. The first ignores `index` and takes the skill armed in
// the control manager, which is why callers pass `None`. The second does nothing when `index` has
// no case. Aim and index are set before `SetState`, since entering the state can act on them at
// once.
void MonsterFSM::ChangeAttackState(State chageState, AttackIndex index) {
  const AttackCasePtr used = monsterAttack->Case(index);
  if (chageState == State::MoveAttack) {
    attackIndex = ArmedSkill();
  } else if (chageState == State::Attack && used) {
    AimFor(*this, *used);
    StopMoving();
    attackIndex = index;
  } else {
    return;
  }
  SetState(chageState);
  savePosition = position();
}

void MonsterFSM::SetMoveAndAttack(const Ref<MonsterFSM>& target) {
  SetNearestEnemy(target);
  SetIsDestinationed(true);
  attackTargetType = AttackTargetType::Enemy;
  ChangeAttackState(State::MoveAttack, AttackIndex::None);
}

// Unlike the overload for units, this goes straight to `SetState`, because `ChangeAttackState`
// would put the armed skill in place of `None`.
void MonsterFSM::SetMoveAndAttack(const Ref<Attackable>& target) {
  SetNearestAttackableObject(target);
  SetIsDestinationed(true);
  savePosition = position();
  attackIndex = AttackIndex::None;
  attackTargetType = AttackTargetType::Object;
  SetState(State::MoveAttack);
}

void MonsterFSM::SetMoveToGetableItem(const Ref<GetableItem>& item) {
  nearestGetableItem = item;
  SetIsDestinationed(true);
  moveKind = MoveKind::EatItem;
  eatItem = item->node();
  // Walks at the unit's own height: an item at (4, 0.5, 7) sends a unit at height 0 to (4, 0, 7).
  SetSavePosition(WithY(item->dropPosition, position().y));
  SetState(State::MoveToPoint);
}

void MonsterFSM::UsePointSkill(Vec3 point) {
  // Must be noted before the state changes. With `stateCount` at 41, the change made here raises
  // it to 42, which `ExitAttackState` recognises as this command's own and so keeps
  // `isPositionSkill`. A change at 43 clears it.
  dragSkillStateCount = stateCount;
  useSkillPosition = point;
  attackTargetType = AttackTargetType::Ground;
  const AttackCasePtr armed = monsterAttack->Case(ArmedSkill());
  if (!armed) return;
  // A point at exactly the range still counts as too far, so the hero walks first.
  if (Distance(position(), point) >= armed->attackableRange) {
    return ChangeAttackState(State::MoveAttack, AttackIndex::None);
  }
  LookAtXZ(point);
  ChangeAttackState(State::Attack, ArmedSkill());
}

// `target` must not be null. A team mate goes in a field of its own, so the enemy the hero had is
// kept.
void MonsterFSM::SetMoveAndSkillToTarget(const Ref<MonsterFSM>& target) {
  dragSkillStateCount = stateCount;
  if (target->IsPlayerTeam()) {
    targetMyTeamFSM = target;
  } else {
    SetNearestEnemy(target);
  }
  ChangeAttackState(State::MoveAttack, AttackIndex::None);
}

void MonsterFSM::SetMoveAndSkillToTarget(const Ref<Attackable>& target) {
  dragSkillStateCount = stateCount;
  SetNearestAttackableObject(target);
  ChangeAttackState(State::MoveAttack, AttackIndex::None);
}

// Ignored while an attack is under way or being walked to, so repeated taps don't restart it. The
// mark shows at the tapped point, but the aim lies half a unit lower in z: a tap at (2, 0, 5) aims
// at (2, 0, 4.5).
void MonsterFSM::DefenderDefaultAttack(Vec3 point) {
  constexpr Vec3 aimOffset{0, 0, -0.5f};
  if (_state == State::MoveAttack || _state == State::Attack) return;
  if (MoveMark::instance) MoveMark::instance->ShowMarkToPoint(point);
  useSkillPosition = point + aimOffset;
  StopMoving();
  attackIndex = AttackIndex::DefaultAttack;
  attackTargetType = AttackTargetType::Ground;
  SetState(State::Attack);
  monsterAttack->lastAttackTime = Time::Now();
  savePosition = position();
}

void MonsterFSM::MoveToNextAreaTrigger(Vec3 gate) {
  if (const auto& ranges = ControlManager::instance->showAttackRange) ranges->hideAll();
  for (const auto& button : Surroundings::SkillButtons()) button->EnableSkillUsingEffect(false);
  monsterAttack->LeanCancel();
  moveKind = MoveKind::NextArea;
  // Only x comes from the gate, so the hero walks straight along that axis.
  SetSavePosition({gate.x, position().y, position().z});
  // `ValidStateCheck` looks at both `enableControl` and `isGoingToDoor`. Control is therefore
  // given before the change, and the door flag is raised and control taken away only after it.
  SetEnableControl(true);
  SetState(State::MoveToPoint);
  isGoingToDoor = true;
  SetEnableControl(false);
}

// While one follow-up is pending, further presses are dropped, not queued.
void MonsterFSM::UseContinueSkill(int skillNum) {
  if (!_UseContinueSkillCo) _UseContinueSkillCo = Start(UseContinueSkillCo(*this, static_cast<AttackIndex>(skillNum)));
}

void MonsterFSM::UseContinueDefaultAttack() {
  if (!_UseContinueDefaultAttackCo) _UseContinueDefaultAttackCo = Start(UseContinueDefaultAttackCo(*this));
}

bool MonsterFSM::IsEnableContinueSkillAttack(AttackIndex index) const {
  const AttackCasePtr used = monsterAttack->Case(index);
  return used && !used->isDefaultAttack && CanAffordFollowUp(*this, *used);
}

// The archer's count is tested as in `UseContinueDefaultAttackCo`, so both agree on when the
// special attack is due.
bool MonsterFSM::IsEnableContinueDefaultAttack(AttackIndex index) const {
  if (classType == ClassType::Archer && defaultAttackCount < SPECIAL_ATTACK_COUNT) return false;
  const AttackCasePtr used = monsterAttack->Case(index);
  return used && used->isDefaultAttack && CanAffordFollowUp(*this, *used);
}

Routine MonsterFSM::AutoContinuSkillCo(AttackIndex index) {
  const AttackCasePtr used = monsterAttack->Case(index);
  if (!used) co_return;
  // Even a start time of 0 waits a frame, so that the attack that this follows gets to begin.
  co_await Seconds(used->continueSkillInvokeStartTime);
  // A follow-up index without a case ends the chain here, as `ChangeAttackState` then returns
  // without a change.
  ChangeAttackState(State::Attack, used->continueSkillIndex);
}
