/*
 * Pools the damage of all fence pieces in one group. A hit on a piece is refused if it comes from
 * the player's team; otherwise its damage goes to the group, which updates the display and loses
 * the battle when the shared HP runs out. `Init` has to run first, because `currentHp` starts at 0
 * and a group at 0 takes no damage.
 */
#include "battle/roster/field/defender_fence.hpp"

#include "base/numbers.hpp"
#include "battle/stage/areas/monster_list_spawner.hpp"
#include "battle/stage/hud/ingame_ui.hpp"
#include "battle/stage/hud/target_hp_ui.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "battle/units/monster_fsm.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"

namespace {

int DesignedHp() {
  const GlobalData& data = *GlobalData::instance;
  const DefenderAttribute* stage = GlobalPropertie::instance->defenderAttribute;
  // Without a defender stage the factor is 1. With a factor of 1.5 and a configured 2000, the
  // fence gets 3000.
  const float addHp = stage ? data.MonsterStatAttributeMap(stage->monsterStatLevel).addHp : 1;
  return Truncate(addHp * static_cast<float>(data.ConfigAttributeMapToInt("DefenderFenceDefaultHp", 0)));
}

}  // namespace

void DefenderFenceGroup::Init() {
  if (!StagePropertie::IsTestMode()) maxHp = DesignedHp();
  currentHp = maxHp;
  for (const auto& piece : node().GetAllBelow<DefenderFence>()) {
    // Skips a piece that the registry already holds under its own id.
    if (Attackable::Registered(piece->objectUID) != piece) piece->ResisterAttackableObject();
  }
  if (TargetHpUI::instance) TargetHpUI::instance->DefendeFenceInit(this);
}

void DefenderFenceGroup::OnDamage(int damage) {
  // Lets the defeat below run only once: with 50 HP left, a hit of 80 leaves -30 and ends the
  // battle, and later hits stop here.
  if (currentHp <= 0) return;
  if (TargetHpUI::instance) TargetHpUI::instance->DefendeFenceOnDamage(static_cast<float>(damage));
  currentHp -= damage;
  if (currentHp > 0) return;
  IngameUI::instance->EndGame(false);
  StagePropertie::instance->isSendEndBattle = true;
  if (MonsterListSpawner::instance) MonsterListSpawner::instance->EndSpawn();
}

bool DefenderFence::OnDamage(bool, const AttackAttributePtr& attackAttribute, Vec3 damagedPosition) {
  if (attackAttribute->attacker && attackAttribute->attacker->tag() == keys::MyTeam) return false;
  const auto group = DefenderFenceGroup::instance;
  if (group->currentHp <= 0) return true;
  group->OnDamage(attackAttribute->currentRealDamage);
  ShowHitSplash(*attackAttribute, damagedPosition);
  return true;
}
