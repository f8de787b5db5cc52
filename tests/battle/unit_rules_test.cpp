/*
 * Checks the battle rules as plain functions: values go in, a number or a verdict comes out, with
 * no world and no frames to run. Row gives the stat tests one fixed set of base values, and the
 * other tests put their inputs on both sides of a limit or walk a table of cases. Rolls are passed
 * as arguments, so no random source takes part.
 */
#include <gtest/gtest.h>

#include "battle/units/rules/aggro.hpp"
#include "battle/units/rules/damage.hpp"
#include "battle/units/rules/state_changes.hpp"
#include "battle/units/rules/stats.hpp"
#include "content/tables/unit_rows.hpp"

using Definition::ItemType;
using Definition::RuneType;
using Definition::Stat;

namespace {

MonsterAttribute Row(Definition::HeroType type) {
  MonsterAttribute row;
  row.heroType = type;
  row.maxHp = 1000;
  row.phygicalDefense = 40;
  row.magicalDefense = 20;
  row.dodge = 3;
  return row;
}

// In float, 1000 * 1.5 * 1.2 comes out just under 1800 and is cut to 1799. With the item's 250
// added before the cut, the sum rounds up to 2050. Computing in double, or cutting before the
// addition, would change these results.
TEST(StatRules, HeroesGrowInSinglePrecision) {
  HeroLevelAttribute level;
  level.addHp = 1.5f;
  level.addDef = 2;
  const auto stats = [&](int percent, StatBonuses bonuses) {
    return Rules::HeroStats(Row(Definition::HeroType::Hero), level, Rules::EnchantWeight(percent), bonuses);
  };
  EXPECT_EQ(stats(120, {.addItemMaxHp = 250}).maxHp, 2050);
  EXPECT_EQ(stats(120, {}).maxHp, 1799);
  EXPECT_EQ(stats(0, {.addItemMaxHp = 250}).maxHp, 250);

  const DefensiveStats geared = stats(100, {.addItemMaxSp = 15, .addItemPhysicalDefense = 7, .addItemDodge = 2});
  EXPECT_EQ(geared.maxSp, 115);
  EXPECT_EQ(geared.physicalDefense, 87);
  EXPECT_EQ(geared.magicalDefense, 40);
  EXPECT_EQ(geared.dodge, 5);
}

TEST(StatRules, OnlyMonsterBossesMultiplyTheirHp) {
  using enum Definition::HeroType;
  // The grown HP of 1000 * 1.5 is multiplied by 4 for a monster boss and by 10 for one in a guild
  // war; a hero flagged as boss stays at 1500.
  const struct {
    Definition::HeroType type;
    bool isBoss, isGuildWar;
    int hp;
  } cases[]{{Monster, false, true, 1500},
            {Monster, true, false, 6000},
            {Monster, true, true, 15000},
            {Hero, true, true, 1500}};
  for (const auto& c : cases) {
    const DefensiveStats stats = Rules::EnemyStats(Row(c.type), {1.5f, 2, c.isBoss, c.isGuildWar});
    EXPECT_EQ(stats.maxHp, c.hp);
    EXPECT_EQ(stats.physicalDefense, 80);
  }
}

TEST(StatRules, RunesAndItemsScaleWithTheirLevel) {
  // A rune multiplies by its level, with 0 counted as 1, while Etc ignores the level.
  const struct {
    ItemType type;
    int level, bonus;
  } cases[]{{ItemType::Rune, 0, 100}, {ItemType::Rune, 1, 100},  {ItemType::Rune, 3, 300},
            {ItemType::Item, 0, 100}, {ItemType::Item, 10, 155}, {ItemType::Etc, 10, 100}};
  for (const auto& c : cases) {
    StatBonuses bonuses;
    bonuses.AddStatValue(c.level, Stat::MaxHp, 100, c.type);
    // A stat outside the listed ones must leave the bonus as the line before made it.
    bonuses.AddStatValue(c.level, static_cast<Stat>(99), 100, c.type);
    EXPECT_EQ(bonuses.addItemMaxHp, c.bonus) << c.level;
  }
}

TEST(DamageRules, ARollPicksItsBaseAndAppliesEveryFactor) {
  AttackAttribute hit{
      .damage = 100, .criticalDamage = 250, .criticalRate = 30, .damageRatio = 50, .chargeDamageRatio = 3};
  // Only a roll below criticalRate is critical, so 30 against 30 is not: 100 * 50% = 50.
  Rules::RollHit(hit, 30);
  EXPECT_FALSE(hit.currentIsCritical);
  EXPECT_EQ(hit.currentRealDamage, 50);

  hit.isChargeAttack = true;
  hit.attackBuffAmount = 1.5f;
  // The critical base replaces the normal one, and the fraction is cut: 250 * 0.5 * 3 * 1.5 =
  // 562.5 gives 562.
  Rules::RollHit(hit, 29);
  EXPECT_TRUE(hit.currentIsCritical);
  EXPECT_EQ(hit.currentRealDamage, 562);
}

TEST(DamageRules, DefencePenetrationAndRunes) {
  using enum RuneType;
  // Penetration above 1 cancels the defence but adds no damage: 1.5 still deals the plain 200.
  // Water beats Fire, Fire beats Nature and Nature beats Water, which doubles 200 to 400; the
  // reverse pairings halve it.
  const struct {
    double defence, penetration;
    RuneType attacker, defender;
    int dealt;
  } cases[]{{100, 0, None, Fire, 100},  {100, 1.5, Fire, None, 200}, {200, 0.5, Fire, Fire, 100},
            {0, 0, Water, Fire, 400},   {0, 0, Fire, Nature, 400},   {0, 0, Nature, Water, 400},
            {0, 0, Water, Nature, 100}, {0, 0, Fire, Water, 100},    {0, 0, Nature, Fire, 100}};
  for (const auto& c : cases) {
    EXPECT_EQ(Rules::DamageAfterDefence(200, c.defence, c.penetration, Rules::RuneFactor(c.attacker, c.defender)),
              c.dealt)
        << "case " << &c - cases;
  }
}

TEST(DamageRules, WhichHitsInterrupt) {
  const std::pair<Rules::HitTaken, bool> cases[]{
      {{}, true},
      {{.isDefaultAttack = true}, true},
      {{.isFromPlainMonster = true}, true},
      {{.isDefaultAttack = true, .isFromPlainMonster = true}, false},
      {{.onBoss = true}, true},
      {{.isDefaultAttack = true, .onBoss = true}, false},
      {{.onBoss = true, .onUnknockable = true}, false},
      {{.duringSuperSkill = true}, false},
      {{.duringKnockBack = true}, false},
      {{.isKnockBack = true, .duringKnockBack = true}, true},
  };
  for (const auto& c : cases) EXPECT_EQ(Rules::MayInterrupt(c.first), c.second) << "case " << &c - cases;
}

TEST(DamageRules, AStrongerAttackerStaggersMoreOften) {
  std::vector<StiffResistanceAttribute> rows(2);
  rows[0].normalStiffRate = 0.25f;
  rows[1].levelDeviation = 5;
  rows[1].normalStiffRate = 0.75f;
  EXPECT_FALSE(Rules::ResistsStiffness(rows, 0, false, 25));
  EXPECT_TRUE(Rules::ResistsStiffness(rows, 0, false, 26));
  // A deviation of 1 has no row of its own and takes the next one up, 5; 40 lies past the end and
  // takes the last. Both stagger at a roll of 75.
  EXPECT_FALSE(Rules::ResistsStiffness(rows, 1, false, 75));
  EXPECT_FALSE(Rules::ResistsStiffness(rows, 40, false, 75));
  EXPECT_TRUE(Rules::ResistsStiffness(rows, 40, true, 1));
}

TEST(DamageRules, TheKillBonusRoundsHalvesToEvenHundreds) {
  EXPECT_EQ(Rules::KillBonus(150, 1000), 200);
  EXPECT_EQ(Rules::KillBonus(250, 1000), 400);
  EXPECT_EQ(Rules::KillBonus(1, 10), 100);
}

TEST(StateRules, WhichChangesAreAccepted) {
  using enum UnitState;
  using enum Rules::Verdict;
  const struct {
    UnitState from, to;
    Rules::StateGate gate;
    Rules::Verdict verdict;
  } cases[]{
      {Idle, Attack, {}, Accept},
      {None, Idle, {.hasBattleStarted = false}, Refuse},
      {Die, Idle, {}, Refuse},
      {DodgeJump, OnDamage, {}, Refuse},
      {Idle, Attack, {.hasBattleEnded = true}, IdleInstead},
      {Idle, Die, {.hasBattleEnded = true}, Accept},
      {MoveToPoint, OnDamage, {.isGoingToDoor = true}, Refuse},
      {MoveToPoint, Idle, {.isGoingToDoor = true, .enableControl = false}, Accept},
      {OnDamage, MoveToPoint, {.enableControl = false}, Refuse},
      {OnDamage, Attack, {.enableControl = false}, Accept},
      {OnDamage, Attack, {.enableControl = false, .enableUseSkill = false}, Refuse},
      {Freeze, Attack, {.enableControl = false}, Refuse},
      {Freeze, OnDamage, {.enableControl = false}, Accept},
      {OnDamage, DodgeJump, {.enableControl = false}, Accept},
      {OnDamage, DodgeJump, {.enableControl = false, .isDodgeJumpable = false}, Refuse},
  };
  // The table lists the old state first, while the call takes the new one first.
  for (const auto& c : cases)
    EXPECT_EQ(Rules::JudgeStateChange(c.to, c.from, c.gate), c.verdict) << "case " << &c - cases;
}

TEST(AggroRules, ARivalNeedsAClearLead) {
  // Against 100, a rival's 141 wins where 139 does not. With the flag set the second value matters
  // as well: 80 against 100 passes and 79 does not.
  EXPECT_FALSE(Rules::SwitchesTarget({100}, {139}, false));
  EXPECT_TRUE(Rules::SwitchesTarget({100}, {141}, false));
  EXPECT_TRUE(Rules::SwitchesTarget({std::nullopt}, {1}, false));
  EXPECT_TRUE(Rules::SwitchesTarget({100, 80}, {141, 100}, true));
  EXPECT_FALSE(Rules::SwitchesTarget({100, 79}, {141, 100}, true));
  EXPECT_TRUE(Rules::SwitchesTarget({100, 79}, {141, 100}, false));
}

}  // namespace
