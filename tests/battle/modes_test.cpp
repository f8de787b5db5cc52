/*
 * Plays runs of the mine, survival and arena modes on a test stage and checks what the player sees
 * and what is sent to the server. The mine and survival fixtures fill in the player's data and
 * tables first and then call Begin, which starts the stage from them. From there a test strikes,
 * kills or raises a server message, lets game time run, and reads the outcome from the live
 * objects, the HUD or the recorded requests. Tables and the random source are shared, so a test
 * sets up what it depends on.
 */
#include "wire/messages/modes.hpp"
#include "battle/stage/areas/fight_area.hpp"
#include "battle/stage/hud/menu_window.hpp"
#include "battle/stage/modes/mineral.hpp"
#include "battle/stage/modes/mineral_spawner.hpp"
#include "battle/stage/modes/survival_monster_spawner.hpp"
#include "battle/stage/modes/user_score_ui.hpp"
#include "engine/time/random.hpp"
#include "net/requests/arena.hpp"
#include "tests/support/stage_test.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "wire/messages/arena.hpp"
#include "wire/messages/stages.hpp"

namespace {

using Drop = Definition::MineralDropItemType;
using testing::ElementsAre;

class Mine : public StageTest {
 protected:
  static constexpr const char* oneGallery = R"(
      <fight-area number="1" last="true" mode="Mine">
        <node><MineralSpawner mineralGo="MineralStone"/><node name="SpawnPoint" pos="19 0 0"/></node>
      </fight-area>)";

  // The mine's ID and the minerals must be in place before Begin, because the first area places
  // its share as the stage starts.
  void BeginWith(std::vector<MsgStruct::Mineral> minerals, const char* areas = oneGallery) {
    context().SetMineID(1);
    player().mineralList = std::move(minerals);
    Begin(Mode::Mine, areas);
  }

  // The result tells whether the blow counted: the one that breaks a mineral gives true, a further
  // one on the broken mineral gives false.
  static bool Strike(const Ref<Attackable>& mineral, int damage) {
    return mineral->OnDamage(true, std::make_shared<AttackAttribute>(AttackAttribute{.currentRealDamage = damage}), {});
  }
};

// 15 minerals over two areas make 15 / 2 = 7 each. The first area takes 1001 to 1007, the second
// 1008 to 1014, and the odd one, 1015, goes to neither.
TEST_F(Mine, EachAreaGetsAnEvenShare) {
  std::vector<MsgStruct::Mineral> minerals;
  for (int hp = 1001; hp <= 1015; ++hp) minerals.push_back({.maxHp = hp});
  BeginWith(minerals, R"(<fight-area number="1"><mineral-points/></fight-area>
                         <fight-area number="2" last="true"><mineral-points/></fight-area>)");
  EXPECT_EQ(Attackable::All().size(), 7);

  const auto second = FightArea::Current()->nextFightArea->node().GetBelow<MineralSpawner>();
  // The second area is set up by hand, so the first need not be cleared to see its share.
  second->Init();
  EXPECT_EQ(second->mineralList.front().maxHp, 1008);
  EXPECT_EQ(second->mineralList.back().maxHp, 1014);
}

TEST_F(Mine, TheLastPickUpEndsTheRunOnce) {
  // A blow of 10 breaks this mineral of 10 HP although its defense is 50: the damage passed in is
  // final.
  BeginWith({{.dropItem = Drop::AwakeStone, .maxHp = 10, .defense = 50}});
  const Ref<Attackable> mineral = Attackable::All().at(0);
  EXPECT_TRUE(Strike(mineral, 10));
  EXPECT_FALSE(Strike(mineral, 10));
  RunFrames(3);
  // The broken mineral has left an item on the ground, and the run stays open until that is picked
  // up.
  EXPECT_TRUE(Requests<MsgStruct::REQUEST_MINE_END>().empty());

  RunSeconds(1);
  // Moving the item onto the hero stands in for walking to it.
  GetableItem::All().at(0)->node().SetPosition(hero()->position());
  RunFrames(3);
  const auto ends = Requests<MsgStruct::REQUEST_MINE_END>();
  ASSERT_EQ(ends.size(), 1);
  EXPECT_TRUE(ends[0].isSuccess);
  EXPECT_THAT((std::array{ends[0].getCrystal, ends[0].getMineral, ends[0].getEnchantStone, ends[0].getAwakeStone}),
              ElementsAre(0, 0, 0, 1));
}

// The gallery has a single SpawnPoint, so one of the two minerals is placed. It carries no drop,
// so there is nothing to pick up and breaking it ends the run at once.
TEST_F(Mine, AnEmptyMineralEndsItByBreakingAndThoseWithoutAPointAreLeftOut) {
  BeginWith({{.maxHp = 10}, {.maxHp = 10}});
  Strike(Attackable::All().at(0), 10);
  RunFrames(3);
  EXPECT_EQ(Requests<MsgStruct::REQUEST_MINE_END>().size(), 1);
}

class Survival : public StageTest {
 protected:
  static constexpr int goblin = 11001, chief = 11005;
  static constexpr int64_t named = 50, nameless = 51;

  // The random source outlives the test that sets it, so the generator is seeded again here, or
  // later tests would draw from these scripted numbers.
  ~Survival() override { Random::Seed(1); }

  void BeginWith(std::vector<std::pair<int, float>> idsAndDelays) {
    auto& rows = GlobalData::instance->monsterSpawnListAttributes;
    rows.clear();
    for (const auto [id, delay] : idsAndDelays) {
      MonsterSpawnListAttribute& row = rows.emplace_back();
      // The rows share the spawn list 101 and differ in monster and delay. Only the chief is
      // marked as a boss.
      std::tie(row.id, row.monsterID, row.delayTime, row.isBoss) = std::tuple(101, id, delay, id == chief);
    }
    context().survivalHeroUID = 1;
    Begin(Mode::Survival, R"(
        <node name="FightArea1">
          <FightArea groundMode="Survival"/>
          <battle-ground width="90" depth="10"/>
          <hero-points pos="-40 0 0"/>
          <node>
            <SurvivalMonsterSpawner/>
            <node name="PreSpawnPoint"/>
            <node name="BossSpawnPoint1" pos="20 0 0"/>
            <node name="BossSpawnPoint2" pos="40 0 0"/>
          </node>
        </node>)");
  }

  // A death, with the dice showing these tenths.
  void DeathRolls(std::vector<double> draws) {
    // Once the scripted draws are used up, further ones give 0.5, so unrelated rolls stay
    // predictable too.
    Random::SetSource([draws, next = size_t{0}]() mutable { return next < draws.size() ? draws[next++] : 0.5; });
    SurvivalMonsterSpawner::instance->SpawnRandomAreaMonster();
    RunSeconds(1.1f);
  }
};

// The one enemy after the first roll is the goblin of the row itself. A first draw of 0.45 brings
// no monster, and the second draw then decides: 0.75 gives nothing, 0.85 a box. A first draw of
// 0.55 brings a monster, which makes two.
TEST_F(Survival, ADeathBringsAMonsterOrABoxOrNothing) {
  BeginWith({{goblin, 0}});
  DeathRolls({0.45, 0.75});
  EXPECT_EQ(Enemies().size(), 1);
  EXPECT_TRUE(Attackable::All().empty());
  DeathRolls({0.45, 0.85});
  EXPECT_EQ(Attackable::All().size(), 1);
  DeathRolls({0.55});
  EXPECT_EQ(Enemies().size(), 2);
}

TEST_F(Survival, AReplacementsSpawnEffectStandsAtItsPointsHeight) {
  BeginWith({{goblin, 0}});
  SurvivalMonsterSpawner::instance->preSpawnPointList.at(0)->SetPosition({0, 1.5f, 0});
  Random::SetSource([] { return 0.55; });
  SurvivalMonsterSpawner::instance->SpawnRandomAreaMonster();
  RunFrames();
  const Ref<Node> effect = World::Root().Search("SpawnEffect");
  ASSERT_TRUE(effect);
  EXPECT_FLOAT_EQ(effect->position().y, 1.5f);
}

// The first row spawns outside the boss room. The chief takes BossSpawnPoint1 and the next goblin
// BossSpawnPoint2 at x = 40. With the boss present even a draw of 0.95 adds nobody, so the count
// stays at 3.
TEST_F(Survival, LaterRowsTakeTurnsInTheBossRoomAndTheBossEndsTheReplacements) {
  BeginWith({{goblin, 0}, {chief, 1}, {goblin, 1}});
  ASSERT_TRUE(RunUntil([] { return Enemies().size() == 3; }));
  EXPECT_TRUE(Enemies()[1]->isBoss);
  EXPECT_NEAR(Enemies()[2]->position().x, 40, 2);
  DeathRolls({0.95});
  EXPECT_EQ(Enemies().size(), 3);
}

TEST_F(Survival, TheFallOfTheBossWinsTheRun) {
  BeginWith({{chief, 1}});
  ASSERT_TRUE(RunUntil([] { return !Enemies().empty(); }));
  KillEnemies();
  ASSERT_TRUE(RunUntil([] { return !Requests<MsgStruct::REQUEST_END_SURVIVAL>().empty(); }));

  const auto ends = Requests<MsgStruct::REQUEST_END_SURVIVAL>();
  ASSERT_EQ(ends.size(), 1);
  EXPECT_TRUE(ends[0].isWin);
  EXPECT_EQ(ends[0].rank, 1);
}

// Scores add up, 100 + 200 = 300. The user without an entry in vsUserNameMap keeps a score but
// gets no line, and 404, who is not among the heroes of the run, is not even counted.
TEST_F(Survival, TheBoardPutsTheBestOnTop) {
  player().clientInfo.nickName = "Me";
  for (const int64_t uid : {named, nameless}) player().vsHeroInfoMap[uid] = {.uID = uid, .iD = leon, .lv = 1};
  player().vsUserNameMap[named] = {"Pip", "#3BB4CCFF"};
  BeginWith({});
  UserScoreUI& board = *UserScoreUI::instance;
  board.RefreshUserScore(named, 100);
  board.RefreshUserScore(named, 200);
  board.RefreshUserScore(nameless, 900);
  board.RefreshUserScore(404, 900);

  std::vector<std::string> lines;
  for (const auto& label : board.node().GetAllBelow<Label>()) lines.push_back(label->text());
  EXPECT_THAT(lines, ElementsAre("<color=#3BB4CCFF>Pip: 300</color>", "<color=#FFFFFFFF>Me: 0</color>"));
  EXPECT_EQ(stage().survivalScoreMap.at(nameless), 900);
  EXPECT_FALSE(stage().survivalScoreMap.contains(404));
}

using ArenaResult = StageTest;

TEST_F(ArenaResult, ComesAfterASlowMotionWithTheScoreAndTheReward) {
  Begin();
  const auto show = [this](bool isWin, int score, int count) {
    // The result arrives during the battle, so time first drops to a tenth. It must be back at 1
    // once the window is up.
    ServerMessage::arenaEnded.Raise({Mode::Arena, isWin, score, 28001, count});
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    EXPECT_TRUE(RunUntil([] { return Hud("ArenaResultWindow/UI").IsShown(); }));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Hud("ArenaResultWindow/UI/Lose").IsShown(), !isWin);
    return HudText("ArenaResultWindow/UI/GetPointTxt") + "|" + HudText("ArenaResultWindow/UI/Win/RewardCountText");
  };
  // A gain gets a plus sign while a loss brings its own minus. The reward count is written from 3
  // but left blank for 1 and 0.
  EXPECT_EQ(show(true, 20, 3), "+ 20|x3");
  EXPECT_EQ(show(true, 20, 1), "+ 20|");
  EXPECT_EQ(show(false, -10, 0), "-10|");
}

// The explanation of a skill pauses the battle once it has slid up, which the pause menu can put off until the
// battle is given up.
TEST_F(ArenaResult, ComesAlthoughASkillsExplanationWasSlidingUp) {
  player().vsHeroInfoMap[51] = {.uID = 51, .iD = leon, .lv = 1};
  Begin(Mode::Arena, openField);
  TapHud("BtnSkillGroup/BtnSkill1/UI/BtnExplain");
  TapHud("InGameMenuBtnGroup/BtnMenu");
  MenuWindow::instance->MessageGiveUp();
  ConfirmBox::instance->MessageYes();
  EXPECT_FALSE(AwaitRequest<MsgStruct::REQUEST_END_ARENA>().isWin);

  // Giving up only sends the request. The window waits for this answer, and a pause left over from
  // the explanation would keep it from appearing.
  ServerMessage::arenaEnded.Raise({Mode::Arena, false, -10, 0, 0});
  EXPECT_TRUE(RunUntil([] { return Hud("ArenaResultWindow/UI").IsShown(); }));
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(stage().IsStop());
}

}  // namespace
