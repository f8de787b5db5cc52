#include "battle/roster/characters/components.hpp"

#include "battle/roster/characters/agni.hpp"
#include "battle/roster/characters/cario.hpp"
#include "battle/roster/characters/dasher.hpp"
#include "battle/roster/characters/demon_elza.hpp"
#include "battle/roster/characters/dryad.hpp"
#include "battle/roster/characters/dryad_flower.hpp"
#include "battle/roster/characters/ellin.hpp"
#include "battle/roster/characters/ent.hpp"
#include "battle/roster/characters/fanta.hpp"
#include "battle/roster/characters/gnolljavelin.hpp"
#include "battle/roster/characters/goblin_trainer.hpp"
#include "battle/roster/characters/julien.hpp"
#include "battle/roster/characters/karman.hpp"
#include "battle/roster/characters/lamb.hpp"
#include "battle/roster/characters/lay.hpp"
#include "battle/roster/characters/luke.hpp"
#include "battle/roster/characters/odis.hpp"
#include "battle/roster/characters/pardoner.hpp"
#include "battle/roster/characters/prism_up.hpp"
#include "battle/roster/characters/sean.hpp"
#include "battle/roster/characters/sope.hpp"
#include "battle/roster/characters/tower_monster_fsm.hpp"
#include "battle/roster/characters/woods.hpp"
#include "battle/roster/characters/wraith.hpp"
#include "battle/roster/characters/zombie.hpp"
#include "engine/reflect/register.hpp"

namespace {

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
  RegisterComponent<Ollga>();
  RegisterComponent<Talisa>();
  RegisterComponent<LayAttackGunPowder>();
  RegisterComponent<Dryad>();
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
