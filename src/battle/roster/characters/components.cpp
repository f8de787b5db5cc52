/*
 * Registers the characters' own component types with the engine's reflection, one template call
 * for each type. `RegisterCharacterComponents` is the entry point and runs the heroes' list, then
 * the monsters'. The calls need the complete types, so a new class wants its header included above
 * as well as a line in one of the lists. Nothing ties the lists to the class declarations: a class
 * left out still compiles.
 */
#include "battle/roster/characters/components.hpp"

#include "battle/roster/characters/heroes/cario.hpp"
#include "battle/roster/characters/heroes/dasher.hpp"
#include "battle/roster/characters/heroes/demon_elza.hpp"
#include "battle/roster/characters/heroes/dryad.hpp"
#include "battle/roster/characters/heroes/dryad_flower.hpp"
#include "battle/roster/characters/heroes/ellin.hpp"
#include "battle/roster/characters/heroes/fanta.hpp"
#include "battle/roster/characters/heroes/julien.hpp"
#include "battle/roster/characters/heroes/karman.hpp"
#include "battle/roster/characters/heroes/lay.hpp"
#include "battle/roster/characters/heroes/luke.hpp"
#include "battle/roster/characters/heroes/odis.hpp"
#include "battle/roster/characters/heroes/pardoner.hpp"
#include "battle/roster/characters/heroes/sean.hpp"
#include "battle/roster/characters/heroes/sope.hpp"
#include "battle/roster/characters/heroes/woods.hpp"
#include "battle/roster/characters/lamb.hpp"
#include "battle/roster/characters/monsters/agni.hpp"
#include "battle/roster/characters/monsters/ent.hpp"
#include "battle/roster/characters/monsters/gnolljavelin.hpp"
#include "battle/roster/characters/monsters/goblin_trainer.hpp"
#include "battle/roster/characters/monsters/prism_up.hpp"
#include "battle/roster/characters/monsters/tower_monster_fsm.hpp"
#include "battle/roster/characters/monsters/wraith.hpp"
#include "battle/roster/characters/monsters/zombie.hpp"
#include "engine/reflect/register.hpp"

namespace {

// Helpers such as missiles and charge effects have entries beside their heroes, since each is a
// component type of its own: the entry for `Cario` does not cover `CarioBoomerang`.
void RegisterHeroes() {
  RegisterComponent<EllinAttackChargeEffect>();
  RegisterComponent<EllinAttack2Missile>();
  RegisterComponent<Sope>();
  RegisterComponent<SopeCross>();
  RegisterComponent<Luke>();
  RegisterComponent<LukeHeal>();
  RegisterComponent<LukeWeaponGroup>();
  RegisterComponent<LukeWeapon>();
  RegisterComponent<BuffObject>();
  RegisterComponent<Julien>();
  RegisterComponent<JulienAttackMine>();
  RegisterComponent<Pardoner>();
  RegisterComponent<PardonerRangeHeal>();
  RegisterComponent<Odis>();
  RegisterComponent<OdisAttack2toSkyArrow>();
  // The base that these two share, `Dasher`, has no entry; only the derived types do.
  RegisterComponent<Ollga>();
  RegisterComponent<Talisa>();
  RegisterComponent<LayAttackGunPowder>();
  RegisterComponent<Dryad>();
  // This type and the missile below supply the growth table that the protected constructors of
  // `GrowingChargeEffect` and `ChargedMissile` ask for, which is why they are listed and those
  // bases are not.
  RegisterComponent<DryadAttackChargeEffect>();
  RegisterComponent<DryadAttack3Missile>();
  RegisterComponent<DryadFlower>();
  RegisterComponent<FlowerCanonMissile>();
  RegisterComponent<SeanIceStoneMissile>();
  RegisterComponent<Fanta>();
  RegisterComponent<LesserPanda>();
  RegisterComponent<Cario>();
  RegisterComponent<CarioBoomerang>();
  RegisterComponent<Karman>();
  RegisterComponent<DemonElza>();
  RegisterComponent<Woods>();
  RegisterComponent<Lamb>();
}

void RegisterMonsters() {
  RegisterComponent<Agni>();
  RegisterComponent<EntBomb>();
  RegisterComponent<EntKingAttack3Trigger>();
  RegisterComponent<EntKingAttack4Trigger>();
  RegisterComponent<Gnolljavelin>();
  RegisterComponent<Javelin>();
  RegisterComponent<GoblinDog>();
  RegisterComponent<GoblinTrainer>();
  RegisterComponent<PrismUp>();
  RegisterComponent<TowerMonsterFSM>();
  RegisterComponent<Wraith>();
  RegisterComponent<Zombie>();
}

}  // namespace

void RegisterCharacterComponents() {
  RegisterHeroes();
  RegisterMonsters();
}
