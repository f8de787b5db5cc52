/*
 * Feeds battle reports to the client as the server would send them and checks what they do to the
 * units they name. Each report is turned into bytes and goes through the normal message entry, so
 * its decoding is tested as well. A push is handled before it returns, but movement and attacks
 * need game time to run. The last test goes the other way and looks at the reports that the client
 * sends.
 */
#include "battle/units/relay/relay.hpp"
#include "net/pushes.hpp"
#include "tests/support/battle_test.hpp"
#include "wire/messages/battle_relay.hpp"

using namespace MsgStruct;

namespace {

class RelayTest : public BattleTest {
 protected:
  static void Push(const SMESSAGE_HEAD& report) {
    ServerMessage::StaticOnMessage(Nexo::buffer(report.ToByte().data()));
  }

  // Created after the base fixture has opened the battle. He stands at the origin, which the
  // expected positions count on.
  const Unit leon = Dummy("Leon", keys::MyTeam);
};

TEST_F(RelayTest, ReportsMoveTheNamedUnitOnly) {
  const Unit bystander = Dummy("Leon", keys::MyTeam, {-9, 0, 0});
  Push(REQUEST_BATTLE_RUNAWAY{.heroIndex = leon->myIndex, .movePositionX = 4, .movePositionZ = -7});
  // No unit has the index 999, so this report must change nobody.
  Push(REQUEST_BATTLE_IDLE{.heroIndex = 999});
  ASSERT_TRUE(RunUntil([&] { return leon->state() != State::RunAway; }));
  EXPECT_LT(Distance(leon->position(), {4, 0, -7}), 0.6);

  Push(REQUEST_BATTLE_MOVETOPOINT{.heroIndex = leon->myIndex, .movePositionX = 8});
  ASSERT_TRUE(RunUntil([&] { return leon->state() != State::MoveToPoint; }));
  EXPECT_LT(Distance(leon->position(), {8, 0, 0}), 0.6);
  EXPECT_EQ(bystander->state(), State::None);
}

TEST_F(RelayTest, AnUnusableOrderIsDroppedAndNoneIsTheBasicAttack) {
  const Unit goblin = Dummy("Goblin", keys::EnemyTeam, {1.5f, 0, 0});
  REQUEST_BATTLE_ATTACK order{.heroIndex = leon->myIndex, .targetIndex = goblin->myIndex, .attackTargetType = 1};
  // -2 and 7 name no attack and are dropped, while -1 stands for the basic attack. A position that
  // is not a number is dropped too, before it can reach the movement code.
  for (const int index : {-2, 7}) {
    order.attackIndex = index;
    Push(order);
    Push(REQUEST_BATTLE_MOVEATTACK{.heroIndex = leon->myIndex, .attackIndex = index});
  }
  Push(REQUEST_BATTLE_RUNAWAY{.heroIndex = leon->myIndex, .movePositionX = NAN});
  EXPECT_EQ(leon->state(), State::None);

  order.attackIndex = -1;
  Push(order);
  RunSeconds(0.6f);
  EXPECT_LT(goblin->currentHP, dummyHp);
}

TEST_F(RelayTest, ASummonAppearsAheadAndTheDeadTakeNoOrders) {
  // No monster has the ID 1, so nothing is summoned. The goblin then appears 2 units in front of
  // Leon.
  Push(REQUEST_BATTLE_SUMMON_MONSTER{.heroIndex = leon->myIndex, .monsterID = 1, .lifeTime = 5});
  EXPECT_FALSE(leon->summonMonsterFSM);
  Push(REQUEST_BATTLE_SUMMON_MONSTER{.heroIndex = leon->myIndex, .monsterID = IdOf("Goblin"), .lifeTime = 5});
  EXPECT_LT(Distance(leon->summonMonsterFSM->position(), 2.f * leon->node().forward()), 0.1);

  Push(REQUEST_BATTLE_DIE{.heroIndex = leon->myIndex});
  Push(REQUEST_BATTLE_FREEZE{.heroIndex = leon->myIndex});
  EXPECT_EQ(leon->state(), State::Die);
  EXPECT_TRUE(RunUntil([&] { return !leon; }));
}

TEST_F(RelayTest, TheServerSetsTheSpeedButNeverBelowZero) {
  Push(RESULT_SET_GAME_SPEED{.gameSpeed = 2});
  Push(RESULT_SET_GAME_SPEED{.gameSpeed = -1});
  RunFrames();
  EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(RelayTest, ReportsAreNamedAfterThePlayerAndCounted) {
  player().clientInfo.nickName = "Ada";
  ServerMessage::NetIdle(4);
  ServerMessage::NetRunAway(5, 1, 2);
  const auto reports = Requests<REQUEST_BATTLE_RUNAWAY>();
  ASSERT_EQ(reports.size(), 1u);
  // The name joins the message type, the nickname and a number without separators.
  EXPECT_EQ(reports[0].addMessgae, "REQUEST_BATTLE_RUNAWAYAda1");
  EXPECT_EQ(reports[0].movePositionZ, 2);
}

}  // namespace
