/*
 * Gives hittable map objects a shared registry, an outline, a health bar, hit effects and drops.
 * `Register` files an object under an id from the spawners' counter, and `All` and lookups by id
 * read the same map. The outline's colour follows the selected hero's target, while its width is
 * driven through a single tween handle. Breaking, releasing the bar and destroying the node are
 * separate steps, which derived classes can put in order.
 */
#include "battle/roster/field/attackable.hpp"

#include "battle/roster/field/getable_item.hpp"
#include "battle/roster/field/object_spawner.hpp"
#include "battle/roster/jobs/object_pool.hpp"
#include "battle/stage/areas/fight_area.hpp"
#include "battle/stage/control/control_manager.hpp"
#include "battle/stage/hud/hp_bar.hpp"
#include "battle/units/monster_fsm.hpp"
#include "battle/units/surroundings.hpp"
#include "engine/animation/animator.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh.hpp"
#include "engine/time/random.hpp"
#include "ui/colors.hpp"
#include "ui/objects.hpp"

std::vector<Ref<Attackable>> Attackable::All() {
  auto objects = ValuesOf(attackableOjects);
  // `DestoryObject` does not take its entry out of the map, so references to vanished objects can
  // turn up here. They are removed from the copy only.
  std::erase(objects, Ref<Attackable>());
  return objects;
}

void Attackable::OnCreate() {
  headEffectTr = node().Find("HeadEffectTr");
  meshRenderer = node().GetBelow<Model>();
  animator = node().GetBelow<Animator>();
  TweenOutline(restingOutline);
  SetOutlineColor();
}

void Attackable::Register() {
  // The object takes the counter's present value, and the next one gets the value after it. Call
  // this once per object: a second call would file it under a new id and leave the old entry
  // behind.
  objectUID = ObjectSpawner::objectUID++;
  attackableOjects[objectUID] = this;
}

bool Attackable::IsTargeted() const {
  const auto hero = ControlManager::SelectedHero();
  // With no hero selected, nothing counts as targeted.
  return hero && hero->nearestAttackableObject == this;
}

void Attackable::SetOutlineColor() {
  if (!meshRenderer) return;
  meshRenderer->outlineColor =
      IsTargeted() ? DataType::SelectedEnemyTeamOutlineColor : DataType::UnSelectedEnemyTeamOutlineColor;
}

void Attackable::TweenOutline(float width) {
  if (!meshRenderer) return;
  // An earlier tween would go on writing the same width, so it is cancelled first. The new one
  // starts from the present width, which avoids a jump.
  outlineLeanID.Cancel();
  outlineLeanID = Tween::Value(meshRenderer->node(), meshRenderer->outline, width, outlineSeconds,
                               [model = meshRenderer](float now) { model->outline = now; });
}

void Attackable::EnemyOutlineAnimation() {
  if (!meshRenderer) return;
  meshRenderer->outlineColor = DataType::SelectedEnemyTeamOutlineColor;
  // Back to rest first, so that a tap during an earlier swell starts from 0.0003 again. The single
  // ping-pong then returns there, not to some width in between.
  meshRenderer->outline = restingOutline;
  TweenOutline(tappedOutline);
  outlineLeanID.PingPong(1);
}

void Attackable::CreatHpBar() {
  // The bar may be missing, and other code has to allow for that. Its side is relative to the
  // player: an object with the player's team tag gets `MyTeam`, and any other gets `EnemyTeam`.
  hpBar = HpBar::TakeFor(node());
  if (hpBar)
    hpBar->Init(effectPosition, tag() == Surroundings::PlayerTeam() ? keys::MyTeam : keys::EnemyTeam, false, 1);
}

void Attackable::ReleaseHpBar() {
  // Empties the member before destroying the bar, so a second call finds nothing. That lets
  // `DestoryObject` follow an earlier release.
  if (const auto bar = std::exchange(hpBar, {})) bar->DestroyBar();
}

void Attackable::DestoryObject() {
  ReleaseHpBar();
  node().Destroy();
}

Ref<Node> Attackable::DuplicatePoolObject(std::string_view resourceName, Vec3 spawnPosition, float scale,
                                          Ref<Node> followTr) {
  return MonsterFSM::DuplicatePoolObject(resourceName, spawnPosition, scale, std::move(followTr));
}

void Attackable::Break() {
  isDestroy = true;
  // The node itself stays, so a breaking clip or effect can still use it until `DestoryObject` is
  // called.
  if (const auto collider = Get<BoxCollider>()) collider->SetEnabled(false);
}

void Attackable::CheckArea() {
  if (const auto area = FightArea::Current()) area->CheckGoToNextArea();
}

void Attackable::PlayClip(const std::string& clip) {
  if (animator) animator->Play(clip);
}

void Attackable::ShowHitSplash(const AttackAttribute& hit, Vec3 damagedPosition) {
  PlayClip("OnDamage");
  // A hit with an effect of its own replaces both the pooled spark and the crash, but not the
  // clip, which has already been started.
  if (hit.onDamageEffectObject) {
    GlobalMethod::ABInstantiate(hit.onDamageEffectObject, position() + towardCamera);
    return;
  }
  if (const auto spark = DuplicatePoolObject(Pools::DamageEffect, effectPosition->position()))
    spark->SetLocalAngles({45, 0, 0});
  if (const auto crash = DuplicatePoolObject(Pools::DamageCrash, position() + Axis::up)) {
    // Turns the crash toward `damagedPosition` along the ground. A difference of (2, 1.5, 0)
    // becomes (2, 0, 0), so the effect does not tilt.
    crash->SetRotation(LookRotation(WithY(damagedPosition - position(), 0)));
  }
}

void Attackable::ShowOnGround(const Template& effect) const { GlobalMethod::ABInstantiate(effect, GroundPosition()); }

void Attackable::DropPickUp(const Template& pickUp, Vec3 from) const {
  constexpr float scatter = 1.5f, flightTime = 0.9f;
  const Ref<Node> dropped = GlobalMethod::ABInstantiate(pickUp, from);
  if (!dropped) return;
  const auto item = dropped->Get<GetableItem>();
  item->Register();
  // The landing place scatters around the object, not around `from`, where the flight merely
  // starts. An object at x 10 drops its item between 8.5 and 11.5, and z varies likewise.
  item->dropPosition = position() + Vec3{Random::Range(-scatter, scatter), 0, Random::Range(-scatter, scatter)};
  Tween::Move(dropped, item->dropPosition, flightTime);
}
