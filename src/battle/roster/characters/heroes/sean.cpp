/*
 * Moves an ice stone through its phases: it rises and hovers, then flies to a goal fixed at launch
 * and stops there or on the ground. Touching another target deals the hit, hides the stone's body
 * and starts a delayed cone of splinters.
 */
#include "battle/roster/characters/heroes/sean.hpp"

#include "battle/units/monster_fsm.hpp"
#include "engine/render/mesh.hpp"
#include "ui/objects.hpp"

void SeanIceStoneMissile::Init() {
  constexpr float tailSeconds = 0.5f;  // long enough for the splinters
  Missile::Init();
  remainTailTime = tailSeconds;
  isMove = false;
  // Taken before the rise, so the goal lies at the launch height and the stone has to be aimed
  // down at it in flight.
  desPos = position() + node().forward() * attackCase->attackableRange;
  Start(RiseCo());
}

Routine SeanIceStoneMissile::RiseCo() {
  constexpr float fadeSeconds = 0.4f, rise = 0.2f, riseSeconds = 0.3f, hoverSeconds = 0.37f;
  if (obj) Tween::Fade(obj, 1, fadeSeconds);
  Tween::MoveLocal(node(), Tween::Y, node().localPosition().y + rise, riseSeconds);
  co_await Seconds(hoverSeconds);
  isMove = !_DelayDestroyCo;  // it may have shattered where it rose
}

void SeanIceStoneMissile::OnFrame() {
  constexpr float arrivalDistance = 0.1f;
  if (!IsFlying()) return;
  const float remaining = Distance(position(), desPos);
  if (remaining < arrivalDistance) return Stop();
  // A whole step could carry it to and fro past its goal.
  node().Move(node().forward() * std::min(speed * Time::Delta(), remaining));
  // Within 0.1 of the goal the heading is left alone, as the next frame stops the stone.
  if (Distance(position(), desPos) >= arrivalDistance) node().LookAt(desPos);
}

void SeanIceStoneMissile::DamageToTarget(Node& target) {
  if (target.tag == "Ground") return Stop();
  GlobalMethod::ABInstantiate(attackAttribute->secondEffectObject, position(), FromYaw(node().angles().y + 180));
  firstOnDamagedMonster = target;
  EffectDamageToTarget(target, false);
  // Just the mesh is hidden, because the node must last until the splinters have struck.
  if (const auto body = obj ? obj->Get<Mesh>() : nullptr) body->SetEnabled(false);
  Start(SplinterCo());
  Stop();
}

Routine SeanIceStoneMissile::SplinterCo() {
  constexpr float delay = 0.1f, radius = 5, halfAngle = 40;
  co_await Seconds(delay);
  for (const auto& unit : EnemiesWithin(radius)) {
    // The angle is taken to either side of the heading, so the cone is 80 degrees wide: a unit 30
    // degrees off is hit, one at 50 is not.
    const bool isInCone = AngleBetween(node().forward(), unit->position() - position()) <= halfAngle;
    if (isInCone && firstOnDamagedMonster != &unit->node()) Hit(*unit, position());
  }
}
