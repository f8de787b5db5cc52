#include "battle/roster/characters/components.hpp"

#include "battle/roster/characters/ellin.hpp"
#include "battle/roster/characters/sope.hpp"
#include "engine/reflect/register.hpp"

namespace {

void RegisterHeroes() {
  RegisterComponent<EllinAttackChargeEffect>();
  RegisterComponent<EllinAttack2Missile>();
  RegisterComponent<Sope>();
  RegisterComponent<SopeCross>();
}

}  // namespace

void RegisterCharacterComponents() { RegisterHeroes(); }
