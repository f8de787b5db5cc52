/*
 * Breaks drums and supply boxes at a single hit. Each `OnDamage` turns the hit away if `isDestroy`
 * is set; otherwise it calls `Break`, shows an effect, may drop a pick-up and starts a `BreakCo`
 * that takes the object out of the registry and later destroys the node. For drums that routine
 * also calls `Burst`, through which a bomb hits units and field objects in range, so one blast can
 * run on through other drums.
 */
#include "battle/roster/field/containers.hpp"

#include "base/numbers.hpp"
#include "battle/stage/camera/vyr_sound_listener.hpp"
#include "battle/stage/control/nearest_enemy_mark.hpp"
#include "battle/units/battle_methods.hpp"
#include "battle/units/monster_fsm.hpp"
#include "content/global_propertie.hpp"
#include "engine/time/random.hpp"
#include "ui/colors.hpp"
#include "ui/objects.hpp"

Routine Drum::BreakCo(Ref<Node> whole, Ref<Node> debris) {
  whole->Hide();
  debris->Show();
  co_await Seconds(0.1f);
  // Unregistering comes before `Burst`, so that a bomb walking the registered objects no longer
  // finds itself among them.
  Unregister();
  Burst();

  co_await Seconds(0.2f);
  Tween::Tint(debris->Find("Hide1"), DataType::colorTr, 0.3f);
  co_await Seconds(0.4f);
  Tween::Tint(debris->Find("Hide2"), DataType::colorTr, 0.4f);
  co_await Seconds(0.4f);
  Tween::Tint(debris->Find("Bottom"), DataType::colorTr, 0.4f);
  // The last fade takes 0.4 s, so it ends well within this second. The node goes about 2.1 s after
  // the routine starts: 0.1 + 0.2 + 0.4 + 0.4 + 1.
  node().DestroyAfter(1);
}

bool DrumDefault::OnDamage(bool, const AttackAttributePtr&, Vec3) {
  constexpr int foodChance = 20;
  if (isDestroy) return false;
  Break();
  ShowOnGround(openEffect);
  if (Random::Range(0, 100) < foodChance) DropPickUp(foodSmallGo);
  Start(BreakCo(drumDefaultGo, drumExplosionAniGo));
  return true;
}

void DrumBomb::Init() {
  isRequiredObject = false;
  // The damage is fixed here from the stage's attack weight: a weight of 1.5 gives 150. Until this
  // has run there is no attribute, and `Burst` does nothing.
  attackAttribute = std::make_shared<AttackAttribute>(
      AttackAttribute{.damage = Truncate(GlobalPropertie::instance->stageAttWeight * DEFAULT_DAMAGE),
                      .attackRange = 3,
                      .functionType = FunctionType::KnockBack,
                      .functionTime = 3,
                      .functionAmount = 2,
                      .functionAmount2 = 1});
}

bool DrumBomb::OnDamage(bool, const AttackAttributePtr&, Vec3) {
  if (isDestroy) return false;
  Break();
  ShowOnGround(explosionEffect);
  Start(BreakCo(drumBomb, drumBombExplosion));
  return true;
}

void DrumBomb::Burst() {
  if (!attackAttribute) return;
  const auto blast = [this](auto& victim) {
    // The edge is exclusive: a victim exactly 3 away is spared.
    if (Distance(victim.position(), position()) >= attackAttribute->attackRange) return;
    victim.OnDamage(false, GlobalMethod::CurrentDamage(attackAttribute), position());
  };
  for (const auto& unit : MonsterFSM::All()) {
    if (!unit->IsPlayerTeam()) blast(*unit);
  }
  // A bomb caught here starts its own `BreakCo`, which waits 0.1 s before bursting, so a chain
  // runs drum by drum instead of nesting inside this loop.
  for (const auto& object : All()) blast(*object);
}

void SupplyBox::AnimationNInit() {
  PlayClip("supplyBoxStart");
  Init();
}

bool SupplyBox::OnDamage(bool, const AttackAttributePtr&, Vec3) {
  constexpr int bigFoodChance = 30, smallFoodChance = 40;
  if (isDestroy) return false;
  Break();
  GlobalMethod::ABInstantiate(openEffect, effectPosition->position());
  PlayClip("supplyBoxOpen");
  VyrSoundListener::Play(DataType::BattleClip::OpenChest, node());
  const int draw = Random::Range(0, 100);
  // One draw decides between the three: 0 to 29 gives big food, 30 to 69 small food, and 70 or
  // more the potion.
  DropPickUp(draw < bigFoodChance ? foodBigGo : draw < bigFoodChance + smallFoodChance ? foodSmallGo : spPotionGo);
  Start(BreakCo());
  return true;
}

Routine SupplyBox::BreakCo() {
  co_await Seconds(1);
  // The box stays registered for the second in which it opens, and the area is checked only once
  // it is out.
  Unregister();
  CheckArea();
  node().Destroy();
}

void SupplyBox::EnemyOutlineAnimation() {
  Attackable::EnemyOutlineAnimation();
  outlineLeanID.Eased(Ease::OutExpo);
}

void SupplyBox::SetOutlineColor() {
  Attackable::SetOutlineColor();
  if (IsTargeted() && NearestEnemyMark::instance) NearestEnemyMark::instance->SetParentTransform(node(), 1);
}
