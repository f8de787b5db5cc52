/*
 * Brings missiles down on a point or keeps them lying there. Each `Init` runs `Missile::Init`
 * first, which arms the missile and starts its life. The falling ones check their arrival in
 * `OnFrame`, the arc waits for a trigger, and the rest hurt their area from timed routines.
 */
#include "battle/roster/missiles/ground_missiles.hpp"

void MeteoMissile::Init() {
  Missile::Init();
  startPoint = position();
  node().LookAt(desPos);
}

void MeteoMissile::OnFrame() {
  if (!IsFlying()) return;
  FlyForward(attackAttribute->speed);
  if (position().y >= desPos.y) return;
  Land();
  Stop();
}

void ArcMissile::Init() {
  Missile::Init();
  startPoint = position();
  // Adds the height that gravity takes by `moveTime`, which must not be 0. With the defaults that
  // is 0.5 * 9 * 0.5 * 0.5 = 1.125, so the curve meets `desPos` after half a second.
  moveVector = (desPos - startPoint + Axis::up * (moveTime * moveTime * gravity * 0.5f)) / moveTime;
  moveStartTime = Time::Now();
}

void ArcMissile::OnFrame() {
  if (!IsFlying()) return;
  previousPosition = NoneTargetPos();
  node().SetPosition(previousPosition);
}

Vec3 ArcMissile::NoneTargetPos() const {
  const float t = Time::Now() - moveStartTime;
  return startPoint + moveVector * t - Axis::up * (0.5f * gravity * t * t);
}

Vec3 ArcMissile::TargetPos() const {
  const Vec3 target = targetTransform ? targetTransform->position() : desPos;
  return WithY(Lerp(startPoint, target, (Time::Now() - moveStartTime) / moveTime), NoneTargetPos().y);
}

void ArcMissile::OnTriggerEnter(Collider& other) {
  constexpr float armingTime = 0.1f;
  // Touches in the first 0.1 seconds are ignored, or a throw from beside a wall could burst at
  // once.
  if (!isInit || Time::Now() < moveStartTime + armingTime) return;
  if (other.node().tag != "Wall" && other.node().tag != "Ground") return;
  EffectDamageToRange();
  Stop();
}

void SplashToGroundMissile::Init() {
  Missile::Init();
  startPoint = position();
}

void SplashToGroundMissile::OnFrame() {
  constexpr float arrivalDistance = 0.1f;
  if (!IsFlying()) return;
  // The first frame uses 0 and stays at the start; a speed of 5 then adds 0.05 of the way each
  // frame.
  node().SetPosition(Lerp(startPoint, desPos, static_cast<float>(updateCount++) * 0.01f * attackAttribute->speed));
  node().LookAt(desPos);
  if (Distance(position(), desPos) >= arrivalDistance) return;
  EffectDamageToRange();
  Stop();
}

Routine SummonAtGroundMissile::PulseCo(float interval) {
  for (;;) {
    co_await Seconds(interval);
    EffectDamageToRange();
  }
}

void SummonAtGroundDelayDamage::Init() {
  Missile::Init();
  Start(DamageCo());
}

Routine SummonAtGroundDelayDamage::DamageCo() {
  co_await Seconds(delayDamageTime);
  EffectDamageToRange();
}

void SummonAtGroundDotDamage::Init() {
  Missile::Init();
  if (DamageInterval > 0) damageInterval = DamageInterval;
  Start(DamageCo());
}

Routine SummonAtGroundDotDamage::DamageCo() {
  co_await Seconds(delayDamageTime);
  // `PulseCo` waits before it hits, so a delay of 1 and an interval of 0.5 give the first hit at
  // 1.5 seconds.
  co_await PulseCo(damageInterval);
}

void BlackHollMissile::Init() {
  Missile::Init();
  Start(PulseCo(attackAttribute->functionInterval));
}
