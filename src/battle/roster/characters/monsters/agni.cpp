/*
 * Burns enemies near Agni once a second for as long as he has health, with the first record of his
 * Skill2Attack case. The routine is restarted whenever the stats are set up, so two auras never
 * run side by side.
 */
#include "battle/roster/characters/monsters/agni.hpp"

#include "battle/units/battle_methods.hpp"
#include "battle/units/monster_attack.hpp"
#include "battle/units/surroundings.hpp"

void Agni::InitStat() {
  MonsterFSM::InitStat();
  if (Surroundings::IsMode(Definition::Mode::MainScene)) return;  // a model on display burns nobody
  const AttackCasePtr& aura = monsterAttack->attackCase.at(SlotOf(AttackIndex::Skill2Attack));
  Restart(FireCo_, FireCo(aura->attackAttributes.at(0)));
}

Routine Agni::FireCo(AttackAttributePtr burn) {
  constexpr float kindleSeconds = 2, burnInterval = 1;
  co_await Seconds(kindleSeconds);
  while (currentHP > 0) {
    // The first burn falls about three seconds after the start: two to kindle and one interval.
    co_await Seconds(burnInterval);
    auto victims = All();
    // Drops his own side, himself included, and whoever is at the range or beyond it: with a range
    // of 5, a unit at 4.9 burns and one at exactly 5 does not.
    std::erase_if(victims,
                  [&](const auto& unit) { return unit->tag() == tag() || DistanceTo(*unit) >= fireAuraRange; });
    for (const auto& victim : victims) {
      victim->InstantiateGo(fireAuraOnDamage);
      victim->OnDamage(true, GlobalMethod::CurrentDamage(burn), position());
    }
  }
}
