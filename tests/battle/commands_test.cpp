/*
 * Gives a hero the orders that a player can give, by stick, repeated press, tap and point skill,
 * and checks where it goes and what it attacks. Orders go through the input axes or straight to
 * the hero's methods, and frames then run until the effect shows.
 */
#include "tests/support/battle_test.hpp"

namespace {

class CommandTest : public BattleTest {
 protected:
  // The axes keep their values until the next call, so letting go takes a Tilt(0, 0).
  static void Tilt(float x, float y) {
    Input::SetAxis("Movement/Horizontal", x);
    Input::SetAxis("Movement/Vertical", y);
  }

  const Unit leon = Hero("Leon");
};

TEST_F(CommandTest, TheStickMovesTheHeroAtFullSpeedAndAimsAhead) {
  Dummy("Goblin", keys::EnemyTeam, {0, 0, -2});
  // The other goblin is much nearer, at 2, but behind the hero once it walks along +z.
  const Unit ahead = Dummy("Goblin", keys::EnemyTeam, {0, 0, 12});
  Select(leon);
  Tilt(0, 0.3f);
  RunSeconds(1);
  // A tilt of 0.3 still covers the full speed in one second.
  EXPECT_NEAR(leon->position().z, leon->monsterAttribute->speed, 0.1);
  EXPECT_EQ(leon->nearestEnemy, ahead);

  Tilt(0, 0);
  RunSeconds(3);
  EXPECT_EQ(leon->state(), State::Idle);
  EXPECT_NEAR(leon->position().z, leon->monsterAttribute->speed, 0.1);
}

TEST_F(CommandTest, PressingAgainChainsTheCombo) {
  Select(leon);
  leon->ChangeAttackState(State::Attack, AttackIndex::DefaultAttack);
  // The further blows of the combo sit in the slots of skills 4 and 5.
  for (const AttackIndex next : {AttackIndex::Skill4Attack, AttackIndex::Skill5Attack}) {
    RunSeconds(0.3f);
    leon->UseContinueDefaultAttack();
    EXPECT_TRUE(RunUntil([&] { return leon->onAttackIndex == next; }, 1));
  }
  EXPECT_TRUE(RunUntil([&] { return leon->state() == State::Idle; }, 1.2f));
}

TEST_F(CommandTest, ATappedEnemyIsApproachedAndHitFromAnyDistance) {
  const Unit goblin = Dummy("Goblin", keys::EnemyTeam, {28, 0, 0});
  Select(leon, ControlMode::Touch);
  leon->SetMoveAndAttack(goblin);
  EXPECT_TRUE(RunUntil([&] { return goblin->currentHP < dummyHp; }, 8));
}

TEST_F(CommandTest, APointSkillBeyondItsReachWalksFirst) {
  Select(leon, ControlMode::Touch);
  ControlManager::instance->applySkillNum = 3;
  const float reach = leon->monsterAttack->Case(AttackIndex::Skill3Attack)->attackableRange;
  leon->UsePointSkill({10, 0, 0});
  EXPECT_EQ(leon->state(), State::MoveAttack);
  ASSERT_TRUE(RunUntil([&] { return leon->onAttackIndex == AttackIndex::Skill3Attack; }));
  // The hero stops as soon as the point is within reach, not at the point itself.
  EXPECT_NEAR(leon->position().x, 10 - reach, 0.15);
}

TEST_F(CommandTest, AHeroOnItsWayToTheGateTakesNeitherHitsNorOrders) {
  leon->MoveToNextAreaTrigger({6, 0, 9});
  Strike(leon, {.damage = 50});
  leon->ChangeAttackState(State::Attack, AttackIndex::DefaultAttack);
  EXPECT_EQ(leon->currentHP, leon->maxHp);
  RunSeconds(3);
  // The order's z of 9 is not followed; the hero ends near z = 0.
  EXPECT_LT(Distance(leon->position(), {6, 0, 0}), 0.6);
}

}  // namespace
