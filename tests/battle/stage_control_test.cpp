/*
 * Drives a battle through injected taps, pointer moves and HUD buttons and checks how the hero,
 * the buttons and the bars respond. Input goes from the screen through the control code to the
 * hero, and the tests read the hero's state or the HUD afterwards. Preferences and the deck are
 * set before Begin, so that the stage starts with them. Timing matters in many of them: how long a
 * test waits between two taps decides what the second one means.
 */
#include "battle/stage/buttons/btn_skill_group.hpp"
#include "battle/stage/buttons/in_game_menu_btn_group.hpp"
#include "battle/stage/control/move_mark.hpp"
#include "battle/stage/control/vyr_joystick.hpp"
#include "battle/stage/hud/hp_bar.hpp"
#include "battle/stage/hud/ingame_guide_text.hpp"
#include "battle/stage/hud/target_hp_ui.hpp"
#include "battle/units/monster_attack.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/slider.hpp"
#include "tests/support/stage_test.hpp"

namespace {

class StageControl : public StageTest {
 protected:
  // Full skill points keep a lack of them from getting in the way of dodges and skills.
  void BeginByTouch() {
    Preferences::SetInt(Keys::ControlMode, static_cast<int>(ControlMode::Touch));
    Begin();
    hero()->SetCurrentSp(hero()->maxSp);
  }

  // The index is always 900, so two scarecrows in one test would share it.
  Ref<MonsterFSM> Scarecrow(Vec3 at) {
    const Ref<MonsterFSM> enemy = stage().SpawnHero(11001, 900, at, keys::EnemyTeam);
    enemy->Init();
    RunFrames();
    return enemy;
  }
};

TEST_F(StageControl, StickSteersWhileTapsOnTheFieldDoNothing) {
  Begin();
  const Vec3 start = hero()->position();
  // Without the touch preference, a tap on the field is no order to walk.
  TapField({0, 0, 0});
  RunSeconds(0.5f);
  EXPECT_LT(FlatDistance(hero()->position(), start), 0.05f);

  const Vec2 stick = Hud("Movement").position();
  Input::Inject::PointerDown(stick);
  Input::Inject::PointerMove(stick + Vec2(200, 0));
  RunSeconds(0.5f);
  EXPECT_GT(hero()->position().x, start.x + 1);
  EXPECT_NEAR(hero()->position().z, start.z, 0.1f);
}

TEST_F(StageControl, AutoHidesTheStickButOnlyWhereItIsAllowed) {
  Preferences::SetInt(Keys::IsAutoSkill, 1);
  context().enableAutoMode = false;
  Begin();
  // The stored preference is on, but the stage's permission comes first.
  EXPECT_FALSE(control().IsAutoSkill());
  EXPECT_TRUE(Hud("InGameMenuBtnGroup/BtnInfoAuto").IsShown());

  context().enableAutoMode = true;
  // The permission changed after the stage had begun, so the buttons have to be shown anew before
  // one can be tapped.
  IngameUI::instance->IsBtnShow(true);
  TapHud("InGameMenuBtnGroup/BtnAuto");
  EXPECT_EQ(Preferences::GetInt(Keys::IsAutoSkill), 1);
  EXPECT_FALSE(Hud("Movement").IsShown());
}

TEST_F(StageControl, TheFirstMenuButtonGroupStaysTheOneThatAnswers) {
  Begin();
  const Ref<InGameMenuBtnGroup> first = InGameMenuBtnGroup::instance;
  const Ref<Node> second = Hud("InGameMenuBtnGroup").Copy(Hud("InGameMenuBtnGroup").parent());
  ASSERT_TRUE(second->Get<InGameMenuBtnGroup>());
  EXPECT_EQ(InGameMenuBtnGroup::instance, first);
}

TEST_F(StageControl, TapWalksAndOnlyAQuickSecondTapDodges) {
  BeginByTouch();
  TapField({3, 0, -1});
  EXPECT_EQ(hero()->state(), UnitState::MoveToPoint);
  EXPECT_LT(Distance(MoveMark::instance->node().position(), {3, 0, -1}), 0.05f);

  // After 0.6 s the second tap no longer pairs with the first and is a plain walk. The third
  // follows it at once, half a unit away, and makes the hero dodge.
  RunSeconds(0.6f);
  TapField({3, 0, -1});
  EXPECT_EQ(hero()->state(), UnitState::MoveToPoint);
  TapField({3.5f, 0, -1});
  EXPECT_EQ(hero()->state(), UnitState::DodgeJump);
}

TEST_F(StageControl, TapNearAnEnemyAttacksIt) {
  BeginByTouch();
  const Ref<MonsterFSM> enemy = Scarecrow({5, 0, 0});
  // This tap is sqrt(2.5² + 1²) = 2.7 from the enemy and means the ground. The next is sqrt(1.5² +
  // 1²) = 1.8 away and picks the enemy.
  TapField({2.5f, 0, 1});
  EXPECT_EQ(hero()->state(), UnitState::MoveToPoint);
  TapField({3.5f, 0, 1});
  EXPECT_EQ(hero()->nearestEnemy, enemy);
  EXPECT_TRUE(RunUntil([] { return Hud("TargetHpUI/UI").IsShown(); }));
  EXPECT_EQ(HudText("TargetHpUI/UI/TargetName"), "Goblin");
}

TEST_F(StageControl, ArmedAreaSkillGoesThroughABodyToTheGround) {
  BeginByTouch();
  // The skill is made one that needs a point on the ground, so its button only arms it and the
  // next tap uses it.
  hero()->monsterAttack->attackCase[1]->skillUseKind = SkillUseKind::PointArea;
  const Ref<MonsterFSM> enemy = Scarecrow({5, 0, 0});
  TapHud("BtnSkillGroup/BtnSkill1");
  EXPECT_EQ(control().skillMode, ControlManager::SkillMode::SelectedSkill);

  // The tap aims at a point one unit up on the body. The line of sight goes on through it and
  // meets the ground about 1.3 further along z, and that is where the skill goes.
  TapField(enemy->position() + Axis::up);
  EXPECT_EQ(control().skillMode, ControlManager::SkillMode::None);
  EXPECT_NEAR(hero()->useSkillPosition.x, 5, 0.1f);
  EXPECT_NEAR(hero()->useSkillPosition.z, 1.3f, 0.2f);
}

TEST_F(StageControl, SkillButtonNeedsSkillPointsAndThenCoolsDown) {
  Begin();
  hero()->SetCurrentSp(0);
  TapHud("BtnSkillGroup/BtnSkill2");
  EXPECT_NE(hero()->state(), UnitState::Attack);
  EXPECT_TRUE(Hud("IngameGuideText").IsShown());
  EXPECT_EQ(Hud("BtnSkillGroup/BtnSkill2/UI/MaskGroup/SkillIcon").Get<Image>()->color, Colors::grey);

  hero()->SetCurrentSp(hero()->maxSp);
  TapHud("BtnSkillGroup/BtnSkill2");
  EXPECT_EQ(hero()->state(), UnitState::Attack);
  const Ref<Label> seconds = Hud("BtnSkillGroup/BtnSkill2/UI/TimeText").Get<Label>();
  RunSeconds(2);
  EXPECT_TRUE(seconds->IsEnabled());
  // The label shows whole seconds, so it may differ from the exact remaining time by up to 1.
  EXPECT_NEAR(std::stoi(seconds->text()), hero()->monsterAttack->RemainAttackCoolTime(2), 1);
  EXPECT_TRUE(RunUntil([&] { return !seconds->IsEnabled(); }, 30));
}

TEST_F(StageControl, ASlidingNoticeStartsItsSlideAgainEachTime) {
  Begin();
  IngameGuideText& guide = *IngameGuideText::instance;
  const auto x = [&guide] { return guide.node().localPosition().x; };
  // Any slide still running is finished first, or the resting place would be measured wrongly.
  Rect::SettleAll();
  const float rest = x();
  guide.SetText("first", 3, Anchor::Right, true);
  RunSeconds(0.1f);
  ASSERT_LT(x(), rest + 59);
  guide.SetText("second", 3, Anchor::Right, true);
  // The second notice interrupts the first slide. It must start from the full 60 to the right
  // again, and its offset must not add to what was left, or the text would come to rest in the
  // wrong place.
  EXPECT_FLOAT_EQ(x(), rest + 60);
  RunSeconds(0.1f);
  EXPECT_GT(x(), rest + 1);
  RunSeconds(0.15f);
  EXPECT_FLOAT_EQ(x(), rest);
  EXPECT_EQ(HudText("IngameGuideText"), "second");
}

TEST_F(StageControl, PortraitSwitchesTheHero) {
  SetDeck({1, 2});
  Begin();
  TapHud("BtnHeroGroup/BtnHero2");
  EXPECT_EQ(hero()->myIndex, 2);
  TapHud("BtnSkillGroup/BtnDefaultAttack");
  EXPECT_EQ(hero()->state(), UnitState::Attack);
}

TEST_F(StageControl, BarsDrainAfterAHitAndGoWithTheirOwner) {
  Begin();
  const Ref<MonsterFSM> enemy = Enemies().at(0);
  enemy->maxHp = 1000;
  enemy->currentHP = 500;
  // The bar shows the HP after the hit, (500 - 200) / 1000 = 0.3, while the sub bar starts at the
  // 0.5 from before and drains down to it.
  TargetHpUI::instance->Init(enemy->node(), 200, Definition::RuneDamageType::FireToNature);
  const Ref<Image> subBar = Hud("TargetHpUI/UI/HpSlider/Fill Area/FillSub").Get<Image>();
  EXPECT_FLOAT_EQ(Hud("TargetHpUI/UI/HpSlider").Get<Slider>()->value(), 0.3f);
  EXPECT_FLOAT_EQ(subBar->fillAmount, 0.5f);
  EXPECT_TRUE(Hud("TargetHpUI/UI/AddRateImage").IsShown());
  ASSERT_TRUE(RunUntil([] { return !Hud("TargetHpUI/UI").IsShown(); }, 3));
  EXPECT_FLOAT_EQ(subBar->fillAmount, 0.3f);

  const Ref<HpBar> bar = enemy->hpBar;
  enemy->node().Destroy();
  // The bar is a separate object, so it has to notice by itself that its owner is gone.
  RunFrames(3);
  EXPECT_FALSE(bar);
}

TEST_F(StageControl, FollowingStickDragsItsBaseAlong) {
  const Ref<Node> canvas = Make(R"(<Canvas/>
      <node name="Zone" size="600"><Image/><VyrJoystick JoystickBase="Base" Stick="Stick"/>
        <node name="Base" size="100"/><node name="Stick" size="40"/>
      </node>)");
  // The base moves to the touch at x = 100 and has a radius of 50. The pointer then goes to 180,
  // which is 80 away, so the base follows by 80 - 50 = 30 to 130 and the axis is at its full 1.
  Input::Inject::PointerDown({100, 0});
  RunFrames();
  Input::Inject::PointerMove({180, 0});
  RunFrames(2);
  EXPECT_FLOAT_EQ(canvas->Find("Zone/Base")->position().x, 130);
  EXPECT_FLOAT_EQ(Input::AxisValue("Horizontal"), 1);

  Input::Inject::PointerUp({180, 0});
  RunFrames();
  EXPECT_EQ(Input::AxisValue("Horizontal"), 0);
}

}  // namespace
