/*
 * Puts a lamb in a unit's place by hiding the unit's body, freezing it and locking its control,
 * while tweens go on moving the unit's own node and the lamb below it plays the clips. ChangeLamb
 * has to run first, because it finds the unit and the animator that the other methods use. One
 * routine handle drives both wandering and recovering, and one tween handle drives the movement,
 * so a new reaction replaces the old one.
 */
#include "battle/roster/characters/lamb.hpp"

#include "battle/units/monster_fsm.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/mesh.hpp"
#include "engine/time/random.hpp"

void Lamb::ChangeLamb() {
  monsterFsm = node().parent()->Get<MonsterFSM>();
  meshRenderer = monsterFsm->meshRenderer;
  if (meshRenderer) meshRenderer->SetEnabled(false);
  monsterFsm->SetEnableControl(true);  // or the state would be refused
  monsterFsm->SetState(UnitState::Freeze);
  monsterFsm->SetEnableControl(false);

  lambAnimator = node().GetBelow<Animator>();
  Restart(lambMoveAiCo, WanderCo());
  Tween::After(node(), DurationKind(), [this] { LambDestroy(); });
}

void Lamb::LambDestroy() {
  if (meshRenderer) meshRenderer->SetEnabled(true);
  if (monsterFsm) {
    // Control comes back before the state is set, for the same reason as in ChangeLamb.
    monsterFsm->SetEnableControl(true);
    monsterFsm->SetState(UnitState::Idle);
  }
  // This tween moves the unit's node, not the lamb's, so it is ended here by hand.
  moveId.Cancel();
  lambMoveAiCo.Stop();
  node().Destroy();
}

float Lamb::DurationKind() const {
  constexpr float bossSeconds = 1.5f, usualSeconds = 5;
  return monsterFsm && monsterFsm->isBoss ? bossSeconds : usualSeconds;
}

Routine Lamb::WanderCo() {
  constexpr float stepSeconds = 2;
  for (;;) {
    // Draws 0, 1 or 2 and rests on 0, so about one turn in three is spent standing.
    const bool rests = Random::Range(0, 3) == 0;
    LambPlayAnimation(rests ? "Idle" : "Run");
    if (!rests) {
      node().SetRotation(FromYaw(static_cast<float>(Random::Range(0, 360))));
      // One unit of ground in two seconds. The wait below is as long as the step, so the next turn
      // begins as this one ends.
      MoveUnit(node().position() + node().forward(), stepSeconds, Ease::Linear);
    }
    co_await Seconds(stepSeconds);
  }
}

Routine Lamb::RecoverCo() {
  LambPlayAnimation("OnDamage");
  Halt();
  co_await Seconds(lambAnimator->ClipLength("OnDamage"));
  // Wandering resumes inside this routine, so lambMoveAiCo still stops it.
  co_await WanderCo();
}

void Lamb::OnDamage(bool isDefaultAttack, const AttackAttribute& hit, Vec3 from) {
  constexpr float knockDistance = 2, knockSeconds = 1;
  // A default attack leaves the wandering routine running, though its knock or push below still
  // replaces the current step.
  if (!isDefaultAttack) Restart(lambMoveAiCo, RecoverCo());

  const Vec3 here = node().position();
  if (hit.functionType == FunctionType::KnockBack) {
    LambPlayAnimation("KnockBack");
    // The lamb is thrown straight away from the blow: standing at x = 0 and hit from x = 3, it
    // ends at x = -2, on the ground.
    MoveUnit(WithY(here - Normalized(from - here) * knockDistance, 0), knockSeconds, Ease::OutCubic);
  } else if (hit.functionType == FunctionType::PushBack && hit.functionAmount > 0) {
    Halt();
    // Facing the attacker must come first, as the push goes backwards along the new forward
    // direction.
    node().LookAt(from);
    MoveUnit(WithY(here - node().forward() * hit.functionAmount, 0), hit.functionTime, Ease::OutCubic);
  }
}

void Lamb::LambPlayAnimation(const std::string& clipName) {
  // The exchange stands on the left so that the name is recorded even when nothing is played. Only
  // a Run that follows a Run is left to go on; any other clip is played again.
  if (std::exchange(lambPreviousClipName, clipName) != "Run" || clipName != "Run") lambAnimator->Play(clipName);
}

void Lamb::Halt() {
  moveId.Cancel();
  monsterFsm->StopMoving();
}

void Lamb::MoveUnit(Vec3 desPos, float seconds, Ease ease) {
  moveId.Cancel();
  moveId =
      Tween::Move(monsterFsm->node(), desPos, seconds).Eased(ease).Then([unit = monsterFsm] { unit->StopMoving(); });
}
