// What hits and kills bring: survival points and loot, the achievement line, and the battle's last moments.
#include "battle/roster/field/getable_item.hpp"
#include "battle/roster/field/soul_stone_drop_item.hpp"
#include "battle/stage/hud/in_game_text.hpp"
#include "battle/stage/result/stage_result.hpp"
#include "tests/support/stage_test.hpp"
#include "wire/messages/stages.hpp"

namespace {

using Unit = Ref<MonsterFSM>;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

class Kills : public StageTest {
 protected:
  static constexpr int goblin = 11001;

  // A unit of 1,000 HP that never acts.
  static Unit Place(int id, int64_t index, const std::string& team) {
    // Twenty units off and without control of its own, so that HP and score change through Hurt
    // alone.
    const Unit unit = stage().SpawnHero(id, index, {20, 0, 0}, team, false);
    unit->maxHp = unit->currentHP = 1000;
    return unit;
  }

  static void Hurt(const Unit& victim, const Unit& attacker, int damage) {
    // The attacker may be empty, for damage that nobody dealt.
    const AttackAttribute hit{.attacker = attacker};
    victim->SuccesOnDamage(true, hit, damage, false, InGameTextType::Damage, false);
  }
};

class SurvivalKills : public Kills {
 protected:
  static constexpr int64_t own = 1, pip = 50, bo = 51;

  SurvivalKills() {
    // The rivals are entered before the stage begins, which keeps a score for them too.
    for (const int64_t uid : {pip, bo}) player().vsHeroInfoMap[uid] = {.uID = uid, .iD = leon, .lv = 1};
    context().survivalHeroUID = own;
    Begin(Mode::Survival, R"(
        <node name="FightArea1">
          <FightArea groundMode="Survival"/>
          <battle-ground width="90" depth="10"/>
          <hero-points pos="-40 0 0"/>
        </node>)");
  }

  static int Score(int64_t uid) { return stage().survivalScoreMap.at(uid); }
};

TEST_F(SurvivalKills, HitsScoreTheirDamageAndAKillItsBonus) {
  const Unit rival = Place(leon, pip, keys::Solo);
  const Unit monster = Place(goblin, 100, keys::EnemyTeam);
  Hurt(monster, hero(), 30);
  EXPECT_EQ(Score(own), 30);
  // 30 for the monster and twice 30 for the rival make 90.
  Hurt(rival, hero(), 30);
  EXPECT_EQ(Score(own), 90) << "a hero is worth double";
  // A hit by a monster or by nobody leaves the scores alone, and being hit costs nothing.
  Hurt(rival, monster, 30);
  Hurt(monster, {}, 30);
  EXPECT_EQ(Score(own), 90);
  EXPECT_EQ(Score(pip), 0);

  monster->currentHP = 1;
  // The fatal hit brings the bonus alone: 400, with neither its 250 damage nor the last HP on top.
  Hurt(monster, rival, 250);
  EXPECT_EQ(Score(pip), 400);
  const auto bonus = World::Find<InGameBonusText>();
  ASSERT_TRUE(bonus);
  EXPECT_EQ(bonus->node().GetBelow<Label>()->text(), "BONUS 400");
}

TEST_F(SurvivalKills, OnlyThePlayersKillOfARivalDropsLoot) {
  // Only pip may leave a soul stone, so the kills below tell the two kinds of loot apart.
  context().getableSoulStoneHeroList = {pip};
  Hurt(Place(leon, pip, keys::Solo), Place(leon, bo, keys::Solo), 1000);
  EXPECT_THAT(context().getSoulList, IsEmpty());
  EXPECT_TRUE(GetableItem::getableItemMap.empty());

  // The player's kill of bo, who is not on the list, leaves an ordinary item.
  Hurt(MonsterFSM::Registered(bo), hero(), 1000);
  EXPECT_THAT(context().getSoulList, IsEmpty());
  EXPECT_EQ(GetableItem::getableItemMap.size(), 1);

  // Pip died above and has to be placed again. This time he leaves a soul stone in place of an
  // item, so the item map stays at one.
  Hurt(Place(leon, pip, keys::Solo), hero(), 1000);
  EXPECT_EQ(GetableItem::getableItemMap.size(), 1);
  EXPECT_TRUE(World::Find<SoulStoneDropItem>());
  ASSERT_THAT(context().getSoulList, SizeIs(1));
  const ItemAttribute& stone = GlobalData::instance->ItemAttributeMap(context().getSoulList.front());
  EXPECT_EQ(stone.itemType, Definition::ItemType::SoulStone);
  // The stone names the hero it belongs to, the one the fallen rival played.
  EXPECT_EQ(stone.values[0], leon);
  RunSeconds(3);
}

TEST_F(Kills, TheAchievementLineCountsWhileTheGoalIsOpen) {
  constexpr int zombie = 13003, twentyZombies = 901, hundredZombies = 902;
  struct Case {
    const char* what;
    int monster = zombie;
    int accountLevel = 15;
    int earlierIsClaimed = 1;
    int isClaimed = 0;
    int progress = 40;
    // Left empty where no line should appear; any text ends with an empty string, so then the
    // visibility check alone decides.
    std::string count;
  };
  // The kill itself is counted: 40 before it shows as 41 of 100. At 99 it completes the goal, and
  // no line appears.
  Begin();
  int64_t index = 500;
  for (const Case& c : {Case{.what = "open", .count = "(41/100)"}, Case{.what = "nobody's goal", .monster = goblin},
                        Case{.what = "too low a level", .accountLevel = 14},
                        Case{.what = "the earlier one is unclaimed", .earlierIsClaimed = 0},
                        Case{.what = "claimed", .isClaimed = 1}, Case{.what = "the completing kill", .progress = 99}}) {
    SCOPED_TRACE(c.what);
    player().clientInfo.accountLevel = c.accountLevel;
    player().achievementMap[twentyZombies] = {.IsReward = c.earlierIsClaimed};
    player().achievementMap[hundredZombies] = {.TargetValue = c.progress, .IsReward = c.isClaimed};
    // Kills noted in earlier cases would otherwise add to this one's count.
    stage().DeadMonsterMap.clear();
    Hud("IngameGuideText").Hide();

    Hurt(Place(c.monster, ++index, keys::EnemyTeam), hero(), 1000);
    EXPECT_EQ(Hud("IngameGuideText").IsShown(), !c.count.empty());
    EXPECT_THAT(HudText("IngameGuideText"), EndsWith(c.count));
  }
}

TEST_F(Kills, TheBattleEndsInSlowMotionBeforeItIsReported) {
  Begin();
  IngameUI::instance->EndGame(true);
  EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
  RunSeconds(1.9f);
  EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);

  ASSERT_TRUE(RunUntil([] { return Time::Scale() > 0.1f; }, 0.2f));
  // The scale climbs by 0.04 a frame. RunUntil stops after the first step, and 21 more lead from
  // 0.14 to 0.98; the next would pass 1, so it ends there.
  RunFrames(21);
  EXPECT_NEAR(Time::Scale(), 0.98f, 0.001f);
  // No result may be asked for while time is still slowed.
  EXPECT_THAT(Requests<MsgStruct::REQUEST_STAGE_RESULT>(), IsEmpty());

  RunFrames(2);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(StageResult::instance->node().IsShown());
  EXPECT_TRUE(RunUntil([] { return !Requests<MsgStruct::REQUEST_STAGE_RESULT>().empty(); }));
}

}  // namespace
