// Getting out of harm's way: running from attackers, probing for a spot outside a danger area, and the dodge jump.
#include "base/format.hpp"
#include "base/numbers.hpp"
#include "battle/roster/field/run_away_trigger.hpp"
#include "battle/roster/jobs/object_pool.hpp"
#include "battle/units/monster_fsm.hpp"
#include "battle/units/monster_movement.hpp"
#include "battle/units/surroundings.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/mesh.hpp"
#include "engine/time/random.hpp"

using Definition::ClassType;

namespace {

constexpr float threatDistance = 4;
constexpr float jumpChance = 0.2f;
constexpr float runChance = 0.3f;
constexpr float jumpDistance = 5;
constexpr float runDistance = 3;
constexpr float runHeight = 0.1f;
constexpr float jumpPauseSeconds = 1;
constexpr double jumpSp = 10;

// The automatic escapes leave the selected hero alone while auto skill is off or the player has
// just steered it.
bool IsUnderPlayersHand(const MonsterFSM& unit) {
  return unit.IsSelectedHero() && (!Surroundings::IsAutoSkill() || Surroundings::WasJustSteered());
}

bool IsCloseWarrior(const MonsterFSM& attacker, const MonsterFSM& unit) {
  return attacker.classType == ClassType::Warrior && unit.DistanceTo(attacker) < threatDistance;
}

// Being someone's nearestEnemy is the whole test here. Side, state and distance are left to the
// callers.
std::vector<Ref<MonsterFSM>> AttackersOf(const MonsterFSM& unit) {
  std::vector<Ref<MonsterFSM>> attackers = MonsterFSM::All();
  std::erase_if(attackers, [&](const auto& other) { return other->nearestEnemy != &unit; });
  return attackers;
}

// The two chances are drawn one after the other. With a jump available that makes 20% jump, 30% of
// the remaining 80% = 24% run, and 56% stay; without one, 30% run. EnableDodgeJump comes first and
// may show the notice about missing SP even if the draw would have failed.
bool TryEscape(MonsterFSM& unit, const Ref<MonsterFSM>& attacker) {
  if (unit.EnableDodgeJump() && Random::Unit() < jumpChance) {
    unit.ChageDodgeJumpState(unit.FindDodgePosition(attacker, jumpDistance));
    return true;
  }
  if (Random::Unit() >= runChance) return false;
  unit.SetSavePosition(unit.FindDodgePosition(attacker, runDistance));
  unit.SetState(UnitState::RunAway);
  return true;
}

// Back, left or right, wherever nothing is in the way; else ahead.
Vec3 FreeDirection(Vec3 from, Vec3 ahead, Vec3 right) {
  static const LayerMask obstacles = LayerMask::Of({"Collider", "MonsterCollider"});
  std::vector<Vec3> directions{-ahead, -right, right};
  std::erase_if(directions,
                [&](Vec3 way) { return Physics::CastRay({from, way}, runDistance, obstacles).has_value(); });
  // Ahead points at the attacker when FindDodgePosition was given one, so it is the last resort.
  // Among several free ways the pick is random.
  return directions.empty() ? ahead : directions[Random::Range(0, CountOf(directions))];
}

// A joystick hero keeps its target and just goes idle. The others forget their aggro and take the
// closest enemy afresh, which may be none.
void CompleteRunAway(MonsterFSM& unit) {
  if (unit.IsJoystickHero()) return unit.SetState(UnitState::Idle);
  unit.aggroEnemyMaps.Clear();
  unit.SetNearestEnemy(unit.OnlyNearestEnemy());
  if (!unit.nearestEnemy) return unit.SetState(UnitState::Idle);
  unit.SelectState();
}

void PlaceProbe(MonsterFSM& unit, Vec3 point) {
  const Ref<Node> placed = MonsterFSM::DuplicatePoolObject(Pools::RunAwayTrigger, point);
  if (!placed) return;
  // Taken before the push, so the first probe after a DummyReset gets 0, the number that
  // ReceiveRunAwayTrigger waits for. A probe that the pool could not supply uses up no number.
  const int number = CountOf(unit.runAwayTriggerGos);
  placed->name = "dummyTrigger" + ToText(number);
  const Ref<RunAwayTrigger> probe = placed->Get<RunAwayTrigger>();
  // The first list serves to hand the probes back to the pool; the second holds the candidates,
  // from which endangered ones are struck out.
  unit.runAwayTriggerGos.push_back(probe);
  unit.runAwayTriggers.push_back(probe);
  probe->init(unit, number);
}

// Three rings of four, nearest first.
void PlaceProbes(MonsterFSM& unit) {
  const Vec3 right = unit.node().right();
  const Vec3 ahead = unit.node().forward();
  // FindRunAwayMyDumyCo takes the first usable probe, so this order is what makes it prefer a near
  // spot. If all are placed, 0 to 3 stand at 2.8, 4 to 7 at 4.2 and 8 to 11 at 5.6, each ring
  // running right, left, back, ahead.
  for (const float distance : {2.8f, 4.2f, 5.6f}) {
    for (const Vec3& direction : {right, -right, -ahead, ahead})
      PlaceProbe(unit, unit.position() + direction * distance);
  }
}

// Spots within three units are walked to, so SP is not spent on a short hop. The distance is taken
// from where the unit is now, not from where it stood when the probes were placed.
void GoToSafeSpot(MonsterFSM& unit, Vec3 spot) {
  if (unit.EnableDodgeJump() && Random::Unit() < jumpChance && Distance(unit.position(), spot) > runDistance) {
    return unit.ChageDodgeJumpState(spot);
  }
  unit.SetSavePosition(spot);
  // BattleMoveToPoint reads moveKind and savePosition, so both are set before the change of state.
  unit.moveKind = MoveKind::AI;
  unit.SetState(UnitState::MoveToPoint);
}

}  // namespace

// Applies to every class except Warrior. The first living enemy warrior that is close and targets
// this unit settles it: there is one try per call, and a failed draw is not repeated for the next
// attacker.
bool MonsterFSM::CheckRunAwayArcher() {
  if (classType == ClassType::Warrior || IsUnderPlayersHand(*this)) return false;
  for (const auto& attacker : AttackersOf(*this)) {
    if (IsOtherSide(*attacker) && attacker->state() != State::Die && IsCloseWarrior(*attacker, *this)) {
      return TryEscape(*this, attacker);
    }
  }
  return false;
}

bool MonsterFSM::CheckRunAwayFromMultyEnemy() {
  constexpr int bearableWarriors = 1, bearableAttackers = 3;
  if (!IsHero() || IsUnderPlayersHand(*this)) return false;
  const std::vector<Ref<MonsterFSM>> attackers = AttackersOf(*this);
  const auto warriors =
      std::ranges::count_if(attackers, [&](const auto& other) { return IsCloseWarrior(*other, *this); });
  // Two close warriors are enough, or four attackers at whatever distance. Either way the list is
  // not empty, so back() has an element to return.
  return (warriors > bearableWarriors || CountOf(attackers) > bearableAttackers) && TryEscape(*this, attackers.back());
}

// Turns the unit towards the attacker just long enough to read the directions, then restores its
// rotation. Without an attacker the unit's present facing counts.
Vec3 MonsterFSM::FindDodgePosition(const Ref<MonsterFSM>& runAwayEnemy, float runawayDistance) {
  const Quat rotation = node().rotation();
  if (runAwayEnemy) LookAtXZ(runAwayEnemy->position());
  const Vec3 ahead = node().forward();
  const Vec3 right = node().right();
  node().SetRotation(rotation);

  if (classType != ClassType::Warrior) return position() + runawayDistance * FreeDirection(position(), ahead, right);
  // A warrior breaks through.
  const Vec3 swerve{Random::Range(-0.5f, 0.5f), 0, Random::Range(-0.5f, 0.5f)};
  // The sum is not normalized, so the swerve also changes the length. Facing +z with a swerve of
  // (0.5, 0, 0) and a distance of 5, the point is 2.5 to the side and 5 ahead.
  return position() + runawayDistance * (ahead + swerve);
}

void MonsterFSM::BattleRunAway() { EnterRunAwayState(WithY(savePosition, runHeight)); }

void MonsterFSM::EnterRunAwayState(Vec3 desPos) {
  runAway = Job(RunAwaying([this] { CompleteRunAway(*this); }, desPos));
}

// Ends on arrival or as soon as the unit is held up; both ways lead to the same completion.
Routine MonsterFSM::RunAwaying(Completion complete, Vec3 desPos) {
  constexpr float stepSeconds = 0.05f, stuckDistance = 0.01f;
  Vec3 previous = position();
  LookAtXZ(desPos);
  monsterMovement->SetSpeed(MonsterMovement::SpeedKind::Default);
  monsterMovement->SetDestination(desPos);
  PlayAnimation("Run");
  while (!WithinRange(position(), navMeshAgent->destination())) {
    co_await Seconds(stepSeconds);
    // Less than 0.01 in a step of 0.05 seconds, or about 0.2 units per second, counts as stuck.
    // The test must come before LookAlongStep, which sets previous to the current position and
    // would make this distance zero.
    if (Distance(position(), previous) < stuckDistance) break;
    LookAlongStep(previous);
  }
  StopMoving();
  complete();
}

// Spreads probes around the unit and gives them a moment to report. The reports arrive through
// ReceiveRunAwayTrigger, and FindRunAwayMyDumyCo makes the choice.
Routine MonsterFSM::RunAwayByGuideLine(Ref<MonsterFSM> attacker) {
  constexpr float tooSlowSeconds = 0.7f, probingSeconds = 0.3f;
  if (HeroType == Definition::HeroType::Monster) co_return;
  if (attacker && (attacker->state() == State::Die || attacker->tag() == tag())) co_return;
  DummyReset();

  const float reactionSeconds = Random::Range(0.12f, 0.82f);
  // Slow reactions count as none. If the draw is uniform, 0.12 of a span of 0.70 lies above the
  // limit, so about one time in six the unit does not react.
  if (reactionSeconds > tooSlowSeconds) co_return;
  co_await Seconds(reactionSeconds);
  PlaceProbes(*this);
  // This has to outlast the 0.1 seconds that the search waits for further reports, because the
  // reset below takes the candidates away.
  co_await Seconds(probingSeconds);
  DummyReset();
}

// A report marks its probe as endangered. The search starts when the first probe placed reports;
// the others just add themselves to the list.
void MonsterFSM::ReceiveRunAwayTrigger(const Ref<RunAwayTrigger>& dumyTrigger) {
  exceptRunAwayTriggers.push_back(dumyTrigger);
  if (dumyTrigger->index == 0) Restart(_FindRunAwayMyDumyCo, FindRunAwayMyDumyCo());
}

Routine MonsterFSM::FindRunAwayMyDumyCo() {
  constexpr float reportingSeconds = 0.1f;
  // Gives the remaining endangered probes time to report before the candidates are sifted.
  co_await Seconds(reportingSeconds);
  for (const auto& endangered : exceptRunAwayTriggers) std::erase(runAwayTriggers, endangered);
  const auto safe =
      std::ranges::find_if(runAwayTriggers, [](const auto& probe) { return probe && probe->walkableArea; });
  // A running super skill is not interrupted, and a dodge jump sets the same flag.
  if (safe != runAwayTriggers.end() && !isSuperSkillAttacking) GoToSafeSpot(*this, (*safe)->node().position());
  DummyReset();
}

void MonsterFSM::DummyReset() {
  // The member is emptied before the probes go back, so the loop runs over a list of its own
  // whatever PushPool sets off.
  for (const auto& probe : std::exchange(runAwayTriggerGos, {})) {
    if (probe) probe->PushPool();
  }
  runAwayTriggers.clear();
  exceptRunAwayTriggers.clear();
}

// The pause is checked before the SP, so the notice appears when SP is what is missing. After a
// jump at 12.0 the next is possible from 13.0, and exactly 10 SP is enough.
bool MonsterFSM::EnableDodgeJump() const {
  constexpr float noticeSeconds = 1;
  if (!IsHero() || Time::Now() < lastDodgeJumpTime + jumpPauseSeconds) return false;
  if (currentSp >= jumpSp) return !isIceRigidAddiction;
  if (IsSelectedHero()) Surroundings::ShowNotice("Message/NotEnoughSp", noticeSeconds);
  return false;
}

// Pays for the jump without checking the balance: both callers here ask EnableDodgeJump first. The
// saved position must precede the change of state, since BattleDodgeJump reads it.
void MonsterFSM::ChageDodgeJumpState(Vec3 dodgePosition) {
  lastDodgeJumpTime = Time::Now();
  SetCurrentSp(currentSp - jumpSp);
  SetSavePosition(dodgePosition);
  SetEnableControl(true);
  SetState(State::DodgeJump);
}

void MonsterFSM::BattleDodgeJump() { EnterDodgeJumpState(savePosition); }

void MonsterFSM::EnterDodgeJumpState(Vec3 jumpPosition) {
  dodgeJump = Job(DodgeJumping([this] { SelectState(); }, jumpPosition));
}

Routine MonsterFSM::DodgeJumping(Completion complete, Vec3 jumpPosition) {
  constexpr float keptEnemyDistance = 2;
  Vec3 previous = position();
  PlayAnimation("DodgeJump", 0, dodgeJumpRotation);
  LookAtXZ(jumpPosition);
  // The jump position gives just the direction. The destination is set five units ahead, however
  // near or far that position is.
  monsterMovement->SetDestination(position() + jumpDistance * node().forward());
  SetIsActiveAttacking(true);
  isSuperSkillAttacking = true;
  SetEnableControl(false);
  PlaySound(DataType::BattleClip::DodgeJump);

  const float length = ClipLength("DodgeJump");
  const float endTime = Time::Now() + length;
  // A clip of zero length skips the loop, and with it the division by length.
  while (Time::Now() < endTime) {
    // Falls from 1 to 0 over the clip. The speed eases from 1 + dodgeJumpSpeed down to 1, so with
    // a dodgeJumpSpeed of 4 it is 3 halfway through. A wizard meanwhile fades from transparent to
    // opaque.
    const float remainder = (endTime - Time::Now()) / length;
    if (classType == ClassType::Wizard && meshRenderer) meshRenderer->color.a = 1 - remainder;
    if (IsJoystickHero()) monsterMovement->SetDestination(position() + movementVector);
    monsterMovement->SetSpeed(MonsterMovement::SpeedKind::Fix, 1 + remainder * dodgeJumpSpeed);
    LookAlongStep(previous);
    co_await NextFrame();
  }
  SetEnableControl(true);
  StopMoving();
  // An enemy left more than two units behind is forgotten, so that SelectState does not start from
  // the old target.
  if (nearestEnemy && DistanceTo(*nearestEnemy) > keptEnemyDistance) SetNearestEnemy({});
  complete();
}

void MonsterFSM::EnterDodge() {
  constexpr float textSeconds = 0.8f;
  ShowText("", InGameTextType::Dodge, textSeconds);
}

// A unit already walking to a point counts as busy, so a second arrow does not restart the side
// step. The player's team dodges by itself under auto skill alone.
void MonsterFSM::DodgeArrow() {
  const bool isBusy = _state == State::MoveAttack || _state == State::MoveToPoint || _state == State::Attack ||
                      _state == State::OnDamage || _state == State::Die;
  if (isBusy || !node().IsShown() || (IsPlayerTeam() && !Surroundings::IsAutoSkill())) return;
  moveKind = MoveKind::Dodge;
  SetState(State::MoveToPoint);
}
