// The two modes that have rules but no map: holding the fence, and the champion of the day.
#include "battle/roster/field/defender_fence.hpp"
#include "battle/stage/areas/monster_list_spawner.hpp"
#include "battle/stage/hud/get_item_ui.hpp"
#include "engine/ui/slider.hpp"
#include "net/requests/modes.hpp"
#include "tests/support/stage_test.hpp"
#include "ui/player/wallet.hpp"
#include "ui/text/localization.hpp"
#include "wire/messages/modes.hpp"

namespace {

using namespace MsgStruct;
using testing::IsEmpty;
using testing::SizeIs;

class Defender : public StageTest {
 protected:
  // The hero stands at x = -30, far from the waves and just behind the fence.
  void BeginAtTheFence(const DefenderAttribute& stageRow = row()) {
    // Just the address is stored, so the row has to outlive the battle's use of it, and it has to
    // be set before Begin.
    context().defenderAttribute = &stageRow;
    Begin(Mode::Defender, std::string(openField) + R"(
        <node pos="30 0 0"><MonsterListSpawner/></node>
        <node pos="-29 0 0">
          <DefenderFenceGroup/>
          <defender-fence pos="0 0 0"/>
          <defender-fence pos="0 0 6"/>
        </node>)");
  }

  static const DefenderAttribute& row() { return GlobalData::instance->defenderAttributes.at(0); }
  static DefenderFenceGroup& fence() { return *DefenderFenceGroup::instance; }

  // The piece is an index into the list of attackable objects, which here holds the two pieces of
  // the fence. The damage is set as already worked out, so it comes off as given, and the result
  // tells whether the blow counted.
  static bool HitFence(int piece, Ref<MonsterFSM> attacker, int damage) {
    const auto hit =
        std::make_shared<AttackAttribute>(AttackAttribute{.attacker = attacker, .currentRealDamage = damage});
    return Attackable::All().at(piece)->OnDamage(true, hit, Vec3(0));
  }

  // A failed ASSERT leaves this helper but not the test that called it; a caller that must stop
  // wraps the call in ASSERT_NO_FATAL_FAILURE.
  void AwaitEnemy() {
    ASSERT_TRUE(RunUntil([] { return !Enemies().empty(); }));
  }
};

TEST_F(Defender, ThePiecesOfTheFenceShareTheirHpAndIgnoreThePlayer) {
  BeginAtTheFence();
  AwaitEnemy();
  ASSERT_THAT(Attackable::All(), SizeIs(2));
  const int hp = fence().maxHp;
  // The tolerance of 1 leaves room for rounding to whole points.
  EXPECT_NEAR(hp, 3000 * GlobalData::instance->MonsterStatAttributeMap(row().monsterStatLevel).addHp, 1);

  EXPECT_FALSE(HitFence(0, hero(), 100));
  EXPECT_TRUE(HitFence(0, Enemies().at(0), 100));
  EXPECT_TRUE(HitFence(1, {}, 200));  // as from an exploding drum
  // The 100 and the 200 fell on different pieces but come off one total; the hero's 100 does not.
  EXPECT_EQ(fence().currentHp, hp - 300);

  RunSeconds(3);
  EXPECT_TRUE(Hud("TargetHpUI/UI").IsShown());
  EXPECT_NEAR(Hud("TargetHpUI/UI/HpSlider").Get<Slider>()->value(), 1 - 300.f / static_cast<float>(hp), 1e-4f);
}

TEST_F(Defender, MonstersThatComeForTheHeroWearTheFenceDown) {
  BeginAtTheFence();
  // From x = -22 the monsters have 7 to go to the fence instead of 59, so they can reach it in the
  // time allowed.
  MonsterListSpawner::instance->node().SetPosition({-22, 0, 0});
  MonsterListSpawner::instance->Init();
  EXPECT_TRUE(RunUntil([] { return fence().currentHp < fence().maxHp; }, 40));
}

TEST_F(Defender, WavesPayGoldUntilTheFenceFalls) {
  BeginAtTheFence();
  AwaitEnemy();
  KillEnemies();
  const int gold = GetItemUI::instance->goldCount;
  const int waveSize = CountOf(GlobalData::instance->GetMonsterSpawnList(row().monsterSpawnListID));
  // The gold per head is a whole number, so 1000 for a wave of 30 would pay 33 for each kill.
  EXPECT_EQ(gold, stage().MonsterKillCount() * (row().rewardGold / waveSize));
  // Without this the equation above would also hold for no kills at all or a share rounded down to
  // 0.
  EXPECT_GT(gold, 0);

  HitFence(0, {}, fence().currentHp);
  // One more blow after the fall, on the other piece, must not push the shared total below 0.
  HitFence(1, {}, 1);
  const int lastUid = MonsterListSpawner::instance->monsterUID;
  const auto request = AwaitRequest<REQUEST_END_DEFENDER>();
  EXPECT_FALSE(request.isWin);
  EXPECT_EQ(request.getGold, gold);
  EXPECT_EQ(fence().currentHp, 0);
  RunSeconds(8);
  // Every new monster would move this counter on, so an equal value means that no wave came after
  // the fall.
  EXPECT_EQ(MonsterListSpawner::instance->monsterUID, lastUid);

  // The gold is kept even in defeat.
  ServerMessage::defenderEnded.Raise({.accountLevel = 1, .getGold = gold});
  EXPECT_TRUE(Hud("StageResult/SuccessWindow").IsShown());
  EXPECT_EQ(GlobalMethod::Gold(), gold);
}

TEST_F(Defender, TheBossComesLastAndItsFallWinsTheRun) {
  BeginAtTheFence();
  // KillEnemies runs before the condition is tested again, so the boss is killed too before the
  // loop ends.
  for (bool hasBossCome = false; !hasBossCome; KillEnemies()) {
    ASSERT_NO_FATAL_FAILURE(AwaitEnemy());
    EXPECT_FALSE(stage().isSendEndBattle);
    // This relies on the boss being the last of its wave in the list.
    hasBossCome = Enemies().back()->isBoss;
  }
  EXPECT_TRUE(AwaitRequest<REQUEST_END_DEFENDER>().isWin);
}

TEST_F(Defender, AnEmptyListSendsNoWaves) {
  DefenderAttribute withoutWaves = row();
  // The copy lives until the end of the test body, which the stored address needs.
  withoutWaves.monsterSpawnListID = 0;
  BeginAtTheFence(withoutWaves);
  RunSeconds(8);
  EXPECT_THAT(Enemies(), IsEmpty());
  EXPECT_TRUE(Hud("BtnSkillGroup").IsShown());
}

class DefendingChampion : public StageTest {
 protected:
  // The day picks the champion's row, so it is set before the stage begins. The stage is a single
  // last area with one boss, whose death therefore decides it.
  DefendingChampion() {
    context().SetDefendingChampionDayOfWeek(1);
    Begin(Mode::DefendingChanmpion,
          R"(<fight-area number="1" last="true"><monster id="11005" x="19" boss="true"/></fight-area>)");
  }

  // The same reply, gold included, serves for the win and for the defeat.
  static void Answer() { ServerMessage::defendingChampionEnded.Raise({.accountLevel = 1, .getGold = 1700}); }
};

TEST_F(DefendingChampion, TheChampionsFallWinsTheReward) {
  EXPECT_EQ(stage().maxPlayTime, context().defendingChampionAttribute->limitTime);
  KillEnemies();
  EXPECT_TRUE(AwaitRequest<REQUEST_END_DEFENDING_CHAMPION>().isWin);
  Answer();
  EXPECT_TRUE(Hud("StageResult/SuccessWindow").IsShown());
  EXPECT_EQ(GlobalMethod::Gold(), 1700);
}

TEST_F(DefendingChampion, AFallenPartyGetsATipAndNothingElse) {
  hero()->SetState(UnitState::Die);
  EXPECT_FALSE(AwaitRequest<REQUEST_END_DEFENDING_CHAMPION>().isWin);
  Answer();
  EXPECT_FALSE(Hud("StageResult/SuccessWindow").IsShown());
  EXPECT_TRUE(Hud("StageResult/FailedWindow").IsShown());
  EXPECT_EQ(HudText("StageResult/FailedWindow/ReasonFail"), Localization("Basic/전멸"));
  EXPECT_NE(HudText("StageResult/FailedWindow/ReinforceTip"), "");
  // The reply named 1700 gold, so it is the lost battle that keeps it from being paid.
  EXPECT_EQ(GlobalMethod::Gold(), 0);
}

}  // namespace
