/*
 * Registers the component types of the battle roster with the engine in a single call, beginning
 * with the characters, which have a function of their own. RegisterComponent is given nothing but
 * the type, so a new component needs both a line in this list and its header among the includes
 * above.
 */
#include "battle/roster/components.hpp"

#include "battle/roster/characters/components.hpp"
#include "battle/roster/characters/danger_area.hpp"
#include "battle/roster/effects/animations.hpp"
#include "battle/roster/effects/boss_appearance.hpp"
#include "battle/roster/effects/gadgets.hpp"
#include "battle/roster/effects/lifetime.hpp"
#include "battle/roster/effects/marks.hpp"
#include "battle/roster/effects/orientation.hpp"
#include "battle/roster/effects/play_sound.hpp"
#include "battle/roster/field/containers.hpp"
#include "battle/roster/field/defender_fence.hpp"
#include "battle/roster/field/getable_item.hpp"
#include "battle/roster/field/object_spawner.hpp"
#include "battle/roster/field/run_away_trigger.hpp"
#include "battle/roster/field/soul_stone_drop_item.hpp"
#include "battle/roster/field/structures.hpp"
#include "battle/roster/jobs/layer_contacts.hpp"
#include "battle/roster/jobs/object_pool.hpp"
#include "battle/roster/jobs/preview_attack_area.hpp"
#include "battle/roster/missiles/damage_objects.hpp"
#include "battle/roster/missiles/ground_missiles.hpp"
#include "battle/roster/missiles/homing_missiles.hpp"
#include "battle/roster/missiles/straight_missiles.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/mesh.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"

void RegisterRosterComponents() {
  // Units such as Wraith, Zombie or Agni have no line below. A new character class therefore
  // belongs with this call rather than in the list.
  RegisterCharacterComponents();
  // From here on each type is named exactly once; look for a type before adding it.
  RegisterComponent<LayerContacts>();
  RegisterComponent<ObjectPool>();
  RegisterComponent<ObjectPush>();
  RegisterComponent<PreviewAttackArea>();
  // Gnolljavelin and Wraith look this component up on the markers they create and call its Init
  // without checking for it, so their marker templates have to carry it.
  RegisterComponent<DangerArea>();
  RegisterComponent<ManualAnimatedUV>();
  RegisterComponent<SimpleEffectAnimation>();
  RegisterComponent<SlashAnimationControler>();
  RegisterComponent<CameraShake>();
  RegisterComponent<BossAppearance>();
  RegisterComponent<ReturnTrigger>();
  RegisterComponent<TestHero>();
  RegisterComponent<MagicArsnalProjectile>();
  RegisterComponent<BeadsOfLife>();
  RegisterComponent<SelfDestruct>();
  RegisterComponent<GroundBoom>();
  RegisterComponent<LookAtCamereAndEventDestroy>();
  RegisterComponent<DelayDestroy>();
  RegisterComponent<DelayShaderFade>();
  RegisterComponent<DefanceEffect>();
  RegisterComponent<EffectFadeMove>();
  RegisterComponent<AttackTargetIcon>();
  RegisterComponent<CharacterSelectedMark>();
  RegisterComponent<BillboardingEffect>();
  RegisterComponent<BillboardFor3DText>();
  // A type of its own, not another spelling of the two LookAtCamere types in this list. The names
  // must match the classes letter by letter.
  RegisterComponent<LootAtCamera>();
  RegisterComponent<LookAtCamereAndTimeDestroy>();
  RegisterComponent<KeepRotation>();
  RegisterComponent<Rotate>();
  RegisterComponent<FollowToObject>();
  RegisterComponent<PlaySound>();
  RegisterComponent<DrumDefault>();
  RegisterComponent<DrumBomb>();
  RegisterComponent<SupplyBox>();
  RegisterComponent<DefenderFenceGroup>();
  RegisterComponent<DefenderFence>();
  RegisterComponent<SupplyFood>();
  RegisterComponent<ObjectSpawner>();
  RegisterComponent<RunAwayTrigger>();
  RegisterComponent<SoulStoneDropItem>();
  RegisterComponent<Barricade>();
  RegisterComponent<Tower>();
  RegisterComponent<DamageObject>();
  RegisterComponent<ExplosionDamage>();
  RegisterComponent<PoisonArea>();
  // The small first letter belongs to the class name.
  RegisterComponent<subCollider>();
  RegisterComponent<MeteoMissile>();
  RegisterComponent<PhysicMeteoMissile>();
  RegisterComponent<ArcMissile>();
  RegisterComponent<SplashToGroundMissile>();
  RegisterComponent<SummonAtGroundMissile>();
  RegisterComponent<SummonAtGroundDelayDamage>();
  RegisterComponent<SummonAtGroundDotDamage>();
  RegisterComponent<BlackHollMissile>();
  RegisterComponent<FollowMissile>();
  RegisterComponent<FollowChainMissile>();
  RegisterComponent<SplashFollowMissile>();
  RegisterComponent<LinearThenFollow>();
  RegisterComponent<LinearMissile>();
  RegisterComponent<LinearFixDirectionMissile>();
  RegisterComponent<SplashLinearMissile>();
  RegisterComponent<PierceMissile>();
  RegisterComponent<PierceDotDamageMissile>();
  RegisterComponent<MagicMissile>();
}
