/*
 * Checks the rules that work out an attack's damage, choose the next attack and test whether a
 * target stands in a fan. Fighter() supplies the row behind the damage figures, and CaseAt() the
 * attacks to choose from. The rules are called directly with plain values, so no battle has to
 * run.
 */
#include <gtest/gtest.h>

#include "battle/units/rules/attack_choice.hpp"
#include "battle/units/rules/attack_damage.hpp"
#include "battle/units/rules/stats.hpp"
#include "content/tables/unit_rows.hpp"

using Definition::DamageType;

namespace {

// Slot 0 is one physical hit of 100, slot 1 three magical hits of 40. The lists run side by side
// by slot.
MonsterAttribute Fighter() {
  MonsterAttribute row;
  row.attackDamages = {100, 40};
  row.attackCounts = {1, 3};
  row.attackCriticalDamages = {2, 1.5f};
  row.attackAddDamages = {0, 7.5f};
  row.attackDamageTypes = {DamageType::Physical, DamageType::Magical};
  return row;
}

AttackCasePtr CaseAt(int slot) {
  auto made = std::make_shared<AttackCase>();
  made->attackIndex = AttackIndex{slot};
  made->isDefaultAttack = slot == 0;
  made->attackAttributes.push_back(std::make_shared<AttackAttribute>());
  return made;
}

}  // namespace

TEST(AttackRules, DamageByKindOfUnit) {
  const MonsterAttribute row = Fighter();
  // 100 times 1.5 is 150, and the expected 300 is twice that. The critical 1200 is four times the
  // 300, though the row's own factor is 2.
  const auto boss = Rules::EnemyDamage(row, 0, 1.5f, true, true);
  EXPECT_EQ(boss.damage, 300);
  EXPECT_EQ(boss.critical, 1200);

  const StatBonuses items{.addItemPhysicalAttack = 1000, .addItemMagicalAttack = 9, .addItemCriticalPower = 0.5f};
  const auto skill = Rules::HeroDamage(row, 1, 4, 2, 1.25f, items);
  // 7.5 for each of the three levels above the first is 22.5, of which 22 counts. 40 times 2 times
  // 1.25 is 100, and the items add 9. Their 1000 is physical and stays out of a magical attack.
  EXPECT_EQ(skill.damage, 22 + 100 + 9);
  // The whole 131 times 2, the row's 1.5 plus 0.5 from the items.
  EXPECT_EQ(skill.critical, 262);

  const auto fixed = Rules::FixedDamage(row, 1, 4);
  // 40 plus 22.5, with the half dropped.
  EXPECT_EQ(fixed.damage, 62);
  EXPECT_EQ(fixed.critical, std::nullopt);
}

TEST(AttackRules, AveragesSkipAttacksWithoutDamage) {
  EXPECT_EQ(GlobalMethod::GetAttackDamage(Fighter(), DamageType::Physical), 100);
  // 40 times 3 hits. Counting the physical slot as zero would halve it to 60.
  EXPECT_EQ(GlobalMethod::GetAttackDamage(Fighter(), DamageType::Magical), 120);
  EXPECT_EQ(GlobalMethod::GetCriticalPower(Fighter()), 1.75f);
  // A row without attacks gives 0 instead of dividing by no attacks.
  EXPECT_EQ(GlobalMethod::GetCriticalPower({}), 0);
}

TEST(AttackRules, TheChoiceTakesASkillOnlyWhenItSuits) {
  using Situation = Rules::Situation;
  struct Row {
    const char* what;
    void (*arrange)(AttackCase& skill, Situation& situation);
    bool isChosen;
  };
  // Distance 4 rules a skill out only together with isOnlyInAttackableRange, while 3.1 is enough
  // to rule out a dash. A near dash passes even without attack attributes.
  const Row rows[] = {
      {"plain", [](auto&, auto&) {}, true},
      {"cooling down", [](auto& skill, auto&) { skill.enableAttack = false; }, false},
      {"too dear", [](auto& skill, auto&) { skill.needSp = 1; }, false},
      {"no weight", [](auto& skill, auto&) { skill.ratio = 0; }, false},
      {"a follow-up", [](auto& skill, auto&) { skill.isContinueSkill = true; }, false},
      {"left to the player", [](auto&, auto& now) { now.mayUseSkills = false; }, false},
      {"passive kind",
       [](auto& skill, auto& now) { skill.skillUseKind = SkillUseKind::Passive, now.mayUseSkills = false; }, true},
      {"far", [](auto&, auto& now) { now.distance = 4; }, true},
      {"out of range", [](auto&, auto& now) { now.distance = 4, now.isOnlyInAttackableRange = true; }, false},
      {"a near dash",
       [](auto& skill, auto&) { skill.skillUseKind = SkillUseKind::MoveToPoint, skill.attackAttributes = {}; }, true},
      {"a far dash",
       [](auto& skill, auto& now) { skill.skillUseKind = SkillUseKind::MoveToPoint, now.distance = 3.1f; }, false},
      {"not for heroes",
       [](auto& skill, auto& now) { skill.attackRange = AttackRange::Monster, now.enemyIsHero = true; }, false},
      {"for heroes", [](auto& skill, auto& now) { skill.attackRange = AttackRange::Hero, now.enemyIsHero = true; },
       true},
      {"not for bosses", [](auto& skill, auto& now) { skill.attackRange = AttackRange::Hero, now.enemyIsBoss = true; },
       false},
  };
  for (const Row& row : rows) {
    // Made afresh for each row, because arrange() changes the skill through its pointer.
    const std::vector cases{CaseAt(0), CaseAt(1)};
    Situation situation;
    row.arrange(*cases[1], situation);
    // At 0.9 the plain row yields the skill, so a false row shows that its own change ruled the
    // skill out.
    EXPECT_EQ(Rules::ChooseAttack(cases, situation, 0.9f).index == AttackIndex::Skill1Attack, row.isChosen) << row.what;
  }
}

TEST(AttackRules, WithoutACandidateTheBasicAttackStandsInForTheLongestReach) {
  const std::vector cases{CaseAt(0), CaseAt(1)};
  cases[1]->attackAttributes[0]->attackRange = 9;
  const auto choice = Rules::ChooseAttack(cases, {.distance = 20, .isOnlyInAttackableRange = true}, 0.5f);
  EXPECT_EQ(choice.index, AttackIndex::DefaultAttack);
  // The index names the basic attack, but drawn points to the skill, whose reach of 9 is the
  // longest.
  EXPECT_EQ(choice.drawn, cases[1].get());
}

TEST(AttackRules, AFanReachesHalfItsAngleToEachSide) {
  // 90 degrees reach 45 to each side, so 44 is in and 46 is out.
  EXPECT_TRUE(Rules::IsInFan(FromYaw(44) * Vec3(0, 0, 2), Axis::forward, 3, 90));
  EXPECT_FALSE(Rules::IsInFan(FromYaw(-46) * Vec3(0, 0, 2), Axis::forward, 3, 90));
  // A target exactly at the radius is outside.
  EXPECT_FALSE(Rules::IsInFan({0, 0, 3}, Axis::forward, 3, 90));
  EXPECT_TRUE(Rules::IsInFan({0, 0, -2}, Axis::forward, 3, 360));
  // A target on the spot has no direction, and counts as inside even a fan of 1 degree.
  EXPECT_TRUE(Rules::IsInFan({0, 0, 0}, -Axis::forward, 3, 1));
}
