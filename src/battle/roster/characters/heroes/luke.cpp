/*
 * Drives a hero who strikes the enemies around him with lightning at a fixed interval and heals
 * himself over time. Init starts the lightning outside the main scene, and death stops it. In
 * automatic play the heal may be aimed at himself, and the attack then runs it as a coroutine that
 * a new use restarts. The same healing routine serves the separate heal object, and the blades are
 * moved by tweens alone.
 */
#include "battle/roster/characters/heroes/luke.hpp"

#include <ranges>

#include "battle/roster/characters/cast_point.hpp"
#include "battle/roster/missiles/damage_objects.hpp"
#include "battle/units/battle_methods.hpp"
#include "battle/units/monster_attack.hpp"
#include "battle/units/surroundings.hpp"
#include "engine/time/random.hpp"
#include "ui/objects.hpp"

namespace {

// Shared by the group's circling and each blade's own spin, so that both last equally long.
constexpr float spinSeconds = 5;

// Seven heals of a sixth each, so a little more than `total`.
Routine HealOverTime(Ref<MonsterFSM> unit, float total) {
  // A total of 600 gives seven heals of 100, or 700 over 3.5 seconds.
  constexpr int heals = 7;
  constexpr float shares = 6, interval = 0.5f;
  for (int i = 0; i < heals; ++i) {
    co_await Seconds(interval);
    // The unit is tested after each wait because it may be gone by then. The floor of 1 keeps a
    // tiny total from healing by less than a point.
    if (unit) unit->ReceiveHeal(std::max(total / shares, 1.f), true);
  }
}

}  // namespace

void Luke::Init() {
  MonsterFSM::Init();
  if (!Surroundings::IsMode(Definition::Mode::MainScene)) Restart(AroundLightningAttackCo_, AroundLightningAttackCo());
}

void Luke::CallBeforDie() {
  MonsterFSM::CallBeforDie();
  // The loop tests for death before its wait and not after it, so without this one more pulse
  // could strike once he is dead.
  AroundLightningAttackCo_.Stop();
}

Routine Luke::AroundLightningAttackCo() {
  // This is the second skill's own record, reached through a pointer: the two assignments below
  // alter it for that skill too.
  const AttackAttributePtr bolt =
      monsterAttack->attackCase.at(SlotOf(AttackIndex::Skill2Attack))->attackAttributes.at(0);
  bolt->onDamageEffectObject = lightAttackOndamageEffect;
  bolt->attacker = this;
  while (state() != State::Die) {
    co_await Seconds(lightningAttackInterval);
    StrikeAround(bolt);
  }
}

void Luke::StrikeAround(const AttackAttributePtr& bolt) {
  constexpr Vec3 aboveGround{0, 0.1f, 0}, upright{-90, 0, 0};
  for (const auto& unit : All()) {
    // Rolled for each unit, so one pulse may hit some neighbours and pass over others. At 70, a
    // roll of 69 spares the unit and a roll of 70 does not.
    const bool isSpared = lightningAttackRatio > static_cast<float>(Random::Range(0, 100));
    if (isSpared || !IsOtherSide(*unit) || DistanceTo(*unit) > lightningAttackRange) continue;
    unit->OnDamage(false, GlobalMethod::CurrentDamage(bolt), position());
    GlobalMethod::ABInstantiate(lightAttackEffect, unit->position() + aboveGround, FromAngles(upright));
  }
}

void Luke::OverideBattleAttack(int64_t& targetIndex, AttackIndex) {
  if (!IsAutomatic() || Surroundings::WasJustSteered()) return;
  const AttackCasePtr heal = monsterAttack->Case(AttackIndex::Skill3Attack);
  if (!heal || currentSp < heal->needSp || !heal->enableAttack) return;
  // At 40 percent health the left side is 60, so a roll below 60 goes on to target himself. At
  // full health it is 0, and he never does.
  if (100 - 100 * HpRatio() <= static_cast<float>(Random::Range(0, 100))) return;
  targetIndex = myIndex;
  attackTargetType = AttackTargetType::MyTeam;
}

void Luke::OverideAttack(AttackCasePtr& used, Ref<MonsterFSM>, Vec3) {
  if (used->attackIndex != AttackIndex::Skill3Attack) return;
  const auto percent = static_cast<float>(used->damage);
  // The case's damage is read as a percentage of full health: 30 with a maxHp of 2000 makes a
  // total of 600.
  Restart(HealCo_, HealOverTime(this, percent * static_cast<float>(maxHp) / 100));
  monsterAttack->StartAttackCool(AttackIndex::Skill3Attack, true);
  SetIsActiveAttacking(true);
}

Vec3 Luke::ChangeUseSkillPosition(AttackIndex index) {
  constexpr float castDistance = 2;
  const Vec3 stored = MonsterFSM::ChangeUseSkillPosition(index);
  return index == AttackIndex::Skill1Attack ? AimAtGroundAhead(*this, castDistance) : stored;
}

void LukeHeal::Init(Ref<MonsterFSM> unit) {
  toFsm = std::move(unit);
  Start(HealCo());
}

Routine LukeHeal::HealCo() {
  constexpr int64_t percent = 30;
  // Multiplying before dividing keeps the loss under one point: a maxHp of 1001 gives 300.
  const int64_t total = toFsm->maxHp * percent / 100;
  co_await HealOverTime(toFsm, static_cast<float>(total));
  node().Destroy();
}

void LukeWeaponGroup::Init(const Ref<MonsterFSM>& attackerHero, const AttackCase& attackCase) {
  constexpr int blades = 3;
  constexpr float turn = 2000, drawnIn = 0.4f, swingSeconds = 1.2f;
  for (const Ref<Node>& blade : node().Children() | std::views::take(blades)) {
    if (const auto edge = blade->Get<DamageObject>()) edge->Init(attackerHero, attackCase);
  }
  Tween::Turn(node(), Axis::up * turn, spinSeconds);
  node().SetLocalScale(drawnIn);
  Tween::Scale(node(), Vec3(1), swingSeconds).Eased(Ease::OutCubic);
  // Begins after 5 - 1.2 = 3.8 seconds, when the swing outwards is long over, and ends together
  // with the turn. The node is destroyed at the end of this tween, so nothing else has to remove
  // it.
  Tween::Scale(node(), Vec3(drawnIn), swingSeconds)
      .Delayed(spinSeconds - swingSeconds)
      .Eased(Ease::InCubic)
      .Then([this] { node().Destroy(); });
}

void LukeWeapon::OnStart() {
  constexpr float turn = 6000;
  Tween::Turn(node(), Axis::up * turn, spinSeconds);
}
