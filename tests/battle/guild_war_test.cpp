/*
 * Runs a guild war battle with eleven enemies on the field and checks that the spawner holds back
 * until one falls, then raises the end-of-war message to check the score window. The spawner is
 * watched through its monsterUID: an unchanged number means that nothing came, and one more means
 * a single arrival.
 */
#include "net/requests/guild_war.hpp"

#include "battle/stage/modes/gw_monster_spawner.hpp"
#include "tests/support/stage_test.hpp"

namespace {

class GuildWarBattle : public StageTest {
 protected:
  // The defenders stand too far off to notice the heroes.
  GuildWarBattle() {
    context().SetGuildWarTileID(10);  // none of its monsters summons
    Begin(Mode::GuildWar, R"(
        <node name="FightArea1">
          <FightArea groundMode="GuildWar"/>
          <battle-ground width="30" depth="120"/>
          <hero-points/>
          <node><GwMonsterSpawner/><repeat count="5" as="i"><node pos="${i * 3} 0 50"/></repeat></node>
        </node>)");
  }
};

TEST_F(GuildWarBattle, ReinforcementsWaitForRoomOnTheField) {
  ASSERT_EQ(Enemies().size(), 5u);
  // The five from the layout and six added here make eleven. The uids start at 900 to keep clear
  // of those the spawner hands out.
  for (int64_t uid = 900; Enemies().size() < 11; ++uid)
    stage().SpawnHero(11001, uid, {0, 0, 55}, keys::EnemyTeam, false);
  const int nextUID = GwMonsterSpawner::instance->monsterUID;
  RunSeconds(10);
  EXPECT_EQ(GwMonsterSpawner::instance->monsterUID, nextUID);

  const auto blow = AttackAttribute{.attacker = hero(), .currentRealDamage = 10'000'000};
  Enemies().front()->OnDirectDamage(std::make_shared<AttackAttribute>(blow));
  EXPECT_TRUE(RunUntil([&] { return GwMonsterSpawner::instance->monsterUID == nextUID + 1; }, 3.5f));
}

TEST_F(GuildWarBattle, OnlyAVictoryEarnsTheBonus) {
  // A win turns 23 into 33, a bonus of 10; a defeat lists the same 23 with a bonus of 0.
  ServerMessage::guildWarEnded.Raise(true, 23);
  EXPECT_EQ(HudText("GuildWarResultWindow/UI/ScoreText"), "33");
  ServerMessage::guildWarEnded.Raise(false, 23);
  EXPECT_EQ(HudText("GuildWarResultWindow/UI/DetailScoreText"), "23\n0");
  EXPECT_FALSE(Hud("GuildWarResultWindow/UI/Win").IsShown());
}

}  // namespace
