// The tutorial's script as shipped, and its scripted rows inside a battle.
#include "content/tables/global_data.hpp"
#include "engine/services/device.hpp"
#include "lobby/components.hpp"
#include "lobby/tutorial/vyr_tutorial.hpp"
#include "tests/support/stage_test.hpp"
#include "ui/windows/window_stack.hpp"

namespace {

constexpr int finalStep = 100;
// Rows of the shipped script: a scripted row that is followed by another, and a talk that is followed by a wait.
constexpr int bossRow = 1050, arrowRow = 150, attackTap = 170, lastTalkOfTheFirstArea = 260;

TutorialAttribute& RowOf(int index) {
  auto& rows = GlobalData::instance->tutorialAttributes;
  return *std::ranges::find(rows, index, &TutorialAttribute::index);
}

class TutorialBattle : public StageTest {
 protected:
  static constexpr const char* bossArea = R"(
      <fight-area number="1" last="true"><monster id="11001" x="17"/><monster id="11005" x="19" boss="true"/></fight-area>)";

  TutorialBattle() { RegisterLobbyComponents(); }
  ~TutorialBattle() override {
    if (runner) runner->node().Destroy();
  }

  void Play(int index) {
    if (runner) runner->node().Destroy();
    RunFrames();
    runner = Instantiate(Template{"VyrTutorial"})->Get<VyrTutorial>();
    runner->Init(1, index);
    RunFrames(2);
  }
  bool IsOn(int index) const { return runner && runner->currentIndex == index; }

  static Ref<MonsterFSM> Boss() {
    for (const auto& unit : MonsterFSM::All()) {
      if (unit->isBoss) return unit;
    }
    return {};
  }

  Ref<VyrTutorial> runner;
};

}  // namespace

// The tutorial begins in the title scene, so its first row loads the battle; from there every row leads on, to the
// end, and every scripted row names an action that the runner knows.
TEST_F(TutorialBattle, TheShippedScriptRunsFromTheTitleToItsEnd) {
  runner = Instantiate(Template{"VyrTutorial"})->Get<VyrTutorial>();
  const auto& rows = GlobalData::instance->tutorialAttributes;
  for (const TutorialAttribute& row : rows) {
    if (row.type == TutorialType::Custom && row.step != finalStep) {
      EXPECT_TRUE(runner->KnowsAction(row.customType)) << row.index << " " << row.customType;
    }
  }

  int index = VyrTutorial::LowestIndex(1);
  EXPECT_EQ(RowOf(index).customType, "Stage1Load");
  size_t walked = 0;
  for (; GlobalData::instance->TutorialAttributeMap(index).step != finalStep && walked <= rows.size(); ++walked) {
    const TutorialAttribute& row = GlobalData::instance->TutorialAttributeMap(index);
    ASSERT_EQ(row.index, index) << "no such row";
    index = row.next;
  }
  EXPECT_LE(walked, rows.size()) << "the script runs in a circle";
}

TEST_F(TutorialBattle, TheBossRowsWaitForTheirShareOfHp) {
  struct Case {
    const char* action;
    int maxHpAfterStart;
    int notYet, enough;
  };
  // The HP rows start the boss afresh at half its maximum; the last one waits for one per cent, not ten.
  const Case cases[] = {
      {"BossHp50", 500, 251, 250},
      {"BossHp80", 500, 401, 400},
      {"KnockBackOrBossHp10", 1001, 100, 10},
  };
  Begin(Mode::Stage, bossArea);
  const Ref<MonsterFSM> boss = Boss();
  ASSERT_TRUE(boss);
  boss->SetEnableControl(false);
  const std::string shipped = RowOf(bossRow).customType;

  for (const Case& test : cases) {
    SCOPED_TRACE(test.action);
    RowOf(bossRow).customType = test.action;
    boss->maxHp = boss->currentHP = 1001;
    Play(bossRow);
    EXPECT_EQ(boss->maxHp, test.maxHpAfterStart);
    boss->currentHP = test.notYet;
    RunFrames(2);
    EXPECT_TRUE(IsOn(bossRow));
    boss->currentHP = test.enough;
    RunFrames(2);
    EXPECT_FALSE(IsOn(bossRow));
  }
  RowOf(bossRow).customType = shipped;
}

TEST_F(TutorialBattle, TheArrowPointsOnUntilAnEnemyIsNearAndTheHeroesAreTougher) {
  Begin(Mode::Stage, bossArea);
  const int maxHp = hero()->maxHp;
  const Ref<MonsterFSM> enemy = Enemies().front();
  enemy->SetEnableControl(false);
  Play(arrowRow);
  EXPECT_EQ(hero()->maxHp, 3 * maxHp);
  EXPECT_EQ(hero()->currentHP, 3 * maxHp);
  EXPECT_TRUE(IsOn(arrowRow));
  EXPECT_TRUE(runner->node().Find("RightArrow")->IsShown());

  enemy->node().SetPosition(hero()->position() + Vec3(4.5f, 0, 0));
  EXPECT_TRUE(RunUntil([&] { return !IsOn(arrowRow); }, 2));
  EXPECT_FALSE(runner->node().Find("RightArrow")->IsShown());
  EXPECT_EQ(hero()->maxHp, 3 * maxHp);
}

// A talk slows the battle and then stops it until it is read. Read at once with the back key, it must leave the
// battle running, also once its arming time has passed.
TEST_F(TutorialBattle, ATalkHoldsTheBattleOnlyUntilItIsRead) {
  Begin();
  Play(lastTalkOfTheFirstArea);
  EXPECT_EQ(Preferences::GetInt("tutorialAttribute.Index"), lastTalkOfTheFirstArea);
  EXPECT_EQ(Preferences::GetInt("TutorialStep"), 1);
  EXPECT_FLOAT_EQ(stage().TimeScale(), 0.1f);
  RunSeconds(1.1f);
  EXPECT_FLOAT_EQ(stage().TimeScale(), 0);
  GlobalMethod::MoveBack();
  EXPECT_FLOAT_EQ(stage().TimeScale(), 1);
  EXPECT_FALSE(IsOn(lastTalkOfTheFirstArea));

  Play(lastTalkOfTheFirstArea);
  GlobalMethod::MoveBack();
  RunSeconds(2);
  EXPECT_FLOAT_EQ(stage().TimeScale(), 1);
  EXPECT_FALSE(runner->IsActiveDialogWindow());
}

TEST_F(TutorialBattle, OnlyATapOnTheCopyIsForwardedAndACopyThatGoesEndsTheTutorial) {
  Begin();
  Play(attackTap);
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(World::Find("TutorialTarget")); }, 2));
  EXPECT_FLOAT_EQ(stage().TimeScale(), 0);
  TapScreen({-300, 200});
  EXPECT_TRUE(IsOn(attackTap)) << "a tap beside the copy";
  TapScreen(World::Find("TutorialTarget")->Get<Rect>()->WorldBounds().center());
  EXPECT_FALSE(IsOn(attackTap));
  EXPECT_FLOAT_EQ(stage().TimeScale(), 1);
  EXPECT_EQ(hero()->state(), UnitState::Attack);
  RunFrames(2);
  EXPECT_TRUE(runner);

  // The battle goes, as after an error from the server, while the copy waits for its tap.
  Play(attackTap);
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(World::Find("TutorialTarget")); }, 2));
  Hud("").Destroy();
  RunFrames(2);
  EXPECT_FALSE(runner);
}

// The first battle offers no pause, and the next start would skip the lesson and lose this battle's loot: the window's
// close button says so first, opens no menu that would give the lesson up, and the lesson goes on if the player stays.
TEST_F(TutorialBattle, TheCloseButtonInTheFirstBattleAsksWithoutOpeningThePauseMenu) {
  Begin();
  Play(arrowRow);
  Application::RequestClose();
  EXPECT_FALSE(Application::IsQuitting());
  EXPECT_FALSE(Hud("MenuWindow").IsShown());
  EXPECT_THAT(DialogText(),
              testing::HasSubstr("The lesson will be skipped, and what this battle would have won is lost."));
  EXPECT_FLOAT_EQ(stage().TimeScale(), 1);

  ConfirmBox::instance->MessageNo();
  EXPECT_FALSE(Application::IsQuitting());
  EXPECT_TRUE(TutorialRunner::instance);
  Application::RequestClose();
  ConfirmBox::instance->MessageYes();
  EXPECT_TRUE(Application::IsQuitting());
  Application::CancelQuit();
}
