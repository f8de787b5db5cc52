// How hits and taunts turn a unit, and its idle neighbours, against an attacker.
#include "battle/units/monster_fsm.hpp"
#include "battle/units/surroundings.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/unit_rows.hpp"

namespace {

constexpr float alertRadius = 3;
constexpr float survivalAlertRadius = 8;
constexpr float decaySeconds = 1;
constexpr float decayPauseExtraSeconds = 0.1f;

Rules::Grudge GrudgeAgainst(const MonsterFSM& enemy, std::optional<int> points) {
  // Health goes in as a percentage: 50 of 200 gives 25.
  return {points, 100.0 * enemy.currentHP / enemy.maxHp};
}

}  // namespace

void MonsterFSM::AssignAggroEnemy(const AttackAttribute& hit) {
  const Ref<MonsterFSM>& attacker = hit.attacker;
  if (hit.functionType == FunctionType::Provoke) {
    // Emptying the table leaves the taunter as its only entry, added below. While IsProvoked is
    // set, later hits add nothing here unless the table is empty.
    aggroEnemyMaps.Clear();
    Restart(_ProvokeCo, ProvokeCo(hit.functionTime));
  }
  if (attacker && !IsProvoked && !IsSelectedHero()) {
    aggroEnemyMaps.Add(attacker, Rules::AggroOfHit(hit.currentRealDamage, hit.addAgro));
  }
  // Covers the provoked unit and the selected hero, which skip the step above, so that a first
  // attacker is still recorded.
  if (attacker && aggroEnemyMaps.IsEmpty()) aggroEnemyMaps.Add(attacker, hit.currentRealDamage);

  // The hero under the player's hand keeps the target that it has.
  if (!nearestAttackableObject && (IsAutomatic() || !nearestEnemy)) SetNearestEnemy(TopAggroEnemy());
}

Ref<MonsterFSM> MonsterFSM::TopAggroEnemy() {
  Ref<MonsterFSM> current = nearestEnemy;
  if (!current) {
    current = OnlyNearestEnemy();
    if (!current) return {};
    // One point puts a newly found enemy in the table, so it has a score to weigh against a
    // rival's.
    if (!aggroEnemyMaps.PointsOf(current)) aggroEnemyMaps.Add(current, 1);
  }
  const AggroTable::Entry rival = aggroEnemyMaps.TopBeside(current);
  if (!rival.unit) return current;
  const bool switches = Rules::SwitchesTarget(GrudgeAgainst(*current, aggroEnemyMaps.PointsOf(current)),
                                              GrudgeAgainst(*rival.unit, rival.points), IsHero());
  return switches ? rival.unit : current;
}

void MonsterFSM::NotifyEnemyToTeam() {
  // Solo units share a tag but are enemies, so the tag match below would call up opponents.
  if (tag() == keys::Solo) return;
  const float radius = Surroundings::IsMode(Definition::Mode::Survival) ? survivalAlertRadius : alertRadius;
  for (const auto& mate : All()) {
    if (mate == this || mate->tag() != tag() || DistanceTo(*mate) > radius) continue;
    // Only the stick moves the joystick hero, so it would never arrive.
    if (mate->state() != State::Idle || mate->nearestEnemy || mate->IsJoystickHero()) continue;
    mate->SetNearestEnemy(nearestEnemy);
    mate->attackTargetType = AttackTargetType::Enemy;
    mate->SetState(State::MoveAttack);
  }
}

Routine MonsterFSM::SelectEnemyAggroCo() {
  while (true) {
    co_await Seconds(decaySeconds);
    const std::optional<int> points = aggroEnemyMaps.PointsOf(nearestEnemy);
    // Only the current target's points fade here, so a rival that keeps its points can overtake it
    // in time.
    if (isSelectEnemyAggroCo && points) aggroEnemyMaps.Add(nearestEnemy, -Rules::AggroDecay(*points));
  }
}

Routine MonsterFSM::StopAggroDown() {
  isSelectEnemyAggroCo = false;
  // The pause slightly outlasts the first cooldown: 2 seconds give 2.1, and a unit without a row
  // waits just 0.1.
  co_await Seconds((monsterAttribute ? monsterAttribute->attackCoolTimes[0] : 0) + decayPauseExtraSeconds);
  isSelectEnemyAggroCo = true;
}

Routine MonsterFSM::ProvokeCo(float provokeTime) {
  IsProvoked = true;
  // A taunt cut short by a newer one never reaches the cleanup at the end, so its icon goes here.
  // Times are not added up: a 3-second taunt renewed for 3 seconds after 1 second ends at 4.
  if (provokIconGo) provokIconGo->Destroy();
  provokIconGo = InstantiateGo(GlobalPropertie::instance->provokeIcon, node().ToLocal(HeadPoint()));
  if (IsSelectedHero()) Surroundings::ShowNotice("Message/OnProvoke", provokeTime);
  co_await Seconds(provokeTime);

  IsProvoked = false;
  if (provokIconGo) provokIconGo->Destroy();
}
