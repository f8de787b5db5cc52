/*
 * Steers the boomerang out and back, and ends its flight with the thrower's catch. Once the delay
 * has passed, `isFollowMode` stays set, and only then does touching the thrower count as a catch.
 */
#include "battle/roster/characters/heroes/cario.hpp"

#include "battle/units/clip_overlay.hpp"
#include "battle/units/surroundings.hpp"

void Cario::Init() {
  MonsterFSM::Init();
  if (Surroundings::IsMode(Definition::Mode::MainScene)) return;
  if (const Ref<Node> held = node().Search("boomerang_wh")) held->Hide();
}

void Cario::GetBoomerang() { Restart(GetBoomerangCo, PlayOverlay(animator, "GetBoomerang")); }

void CarioBoomerang::Init() {
  Missile::Init();
  startTime = Time::Now();
  TargetMonster = attacker();
}

void CarioBoomerang::OnFrame() {
  if (!isMove) return;
  // Negative on the way out: thrown at 10 with a delay of 0.5, it is 0.2 at 10.7.
  const float returningFor = Time::Now() - (startTime + delayTime);
  if (returningFor > 0) isFollowMode = true;
  // With a dead thrower the curve stops, and the boomerang flies on ahead.
  if (isFollowMode && TargetMonster && !TargetMonster->isDie)
    CurveToward(TargetMonster->position() + Axis::up, returningFor);
  FlyForward(speed);
  if (TargetMonster) LiftTo(TargetMonster->position().y + 1);
  previousPosition = position();
}

void CarioBoomerang::OnTriggerEnter(Collider& other) {
  OnEnter(other);
  if (!isMove || !isFollowMode || !TargetMonster || other.Get<MonsterFSM>() != TargetMonster) return;
  if (const auto thrower = TargetMonster.As<Cario>()) thrower->GetBoomerang();
  Stop();
}
