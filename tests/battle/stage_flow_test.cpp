#include "base/strings.hpp"
#include "battle/roster/field/attackable.hpp"
#include "battle/stage/areas/next_area_gate.hpp"
#include "battle/stage/areas/spawning.hpp"
#include "battle/stage/buttons/btn_hero.hpp"
#include "battle/stage/buttons/btn_regen.hpp"
#include "battle/stage/camera/in_game_camara.hpp"
#include "battle/stage/hud/menu_window.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/bundles/asset_bundle_manager.hpp"
#include "content/tables/global_data.hpp"
#include "engine/platform/screen.hpp"
#include "engine/platform/window_focus.hpp"
#include "engine/services/device.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/pointer.hpp"
#include "net/pushes.hpp"
#include "net/requests/modes.hpp"
#include "tests/support/stage_test.hpp"
#include "ui/dialogs/continue_window.hpp"
#include "ui/dialogs/temp_confirm_box.hpp"
#include "ui/tutorial_runner.hpp"
#include "ui/windows/window_stack.hpp"
#include "wire/messages/arena.hpp"
#include "wire/messages/battle_relay.hpp"
#include "wire/messages/elite_arena.hpp"
#include "wire/messages/error.hpp"
#include "wire/messages/modes.hpp"
#include "wire/messages/stages.hpp"

namespace {

using namespace MsgStruct;
using testing::ElementsAre;
using testing::SizeIs;

class StageFlow : public StageTest {
 protected:
  void GiveUp() {
    IngameUI::instance->MessageMenuWindowOpen();
    MenuWindow::instance->MessageGiveUp();
    ConfirmBox::instance->MessageYes();
  }

  static void PushSpeed(float speed) {
    ServerMessage::StaticOnMessage(Nexo::buffer(RESULT_SET_GAME_SPEED{.gameSpeed = speed}.ToByte().data()));
  }

  static bool IsOffered() { return ContinueWindow::instance->node().IsShown(); }

  // A survival run whose hero has just fallen for the first time.
  void FallInSurvival() {
    context().survivalHeroUID = 1;
    player().clientInfo.crystal = 1000;
    Begin(Mode::Survival, openField);
    hero()->SetState(UnitState::Die);
  }
};

TEST_F(StageFlow, IntroRunsTheDeckInAndThenHandsOverTheControls) {
  SetDeck({7, 0, 9});
  Load(Mode::Stage);
  RunSeconds(0.5f);
  EXPECT_EQ(HudText("StageInitDirection/StageNumber"), "STAGE 1");
  EXPECT_LT(MonsterFSM::Registered(7)->position().x, -20);
  EXPECT_FALSE(Hud("BtnSkillGroup").IsShown());

  SitOutIntro();
  EXPECT_EQ(hero()->myIndex, 7);
  EXPECT_EQ(hero()->node().name, "Leon(MyTeam)");
  EXPECT_LT(FlatDistance(hero()->position(), FightArea::Current()->HeroSpawnPoints[0]->position()), 0.2f);
  EXPECT_EQ(BtnHero::HeroOf(2)->myIndex, 9);
  EXPECT_FALSE(Hud("BtnHeroGroup/BtnHero3").IsShown());
  EXPECT_EQ(Enemies().at(0)->node().layer, Layer("EnemyTeam"));
  EXPECT_EQ(HudText("PlayTimeGroup/UI/AreaText"), "Area 1 / 2");
  EXPECT_EQ(HudText("PlayTimeGroup/UI/PlayTimeText"), "02:59");
}

// Each monster in a bundle of its own, which the test content does not have.
TEST_F(StageFlow, AnAreaPreloadsItsPlainSpawnersMonstersBeforeItsDelayedOnes) {
  const auto prefabOf = [](int id) { return ToLower(GlobalData::instance->MonsterAttributeMap(id).prefabName); };
  AssetBundleManager::NameMap& onDemand = AssetBundleManager::Get().tempAssetBundleMap;
  onDemand[prefabOf(11005)] = "delayed";
  onDemand[prefabOf(11001)] = "plain";
  Load(Mode::Stage, R"(
      <fight-area number="1" last="true"><monster id="11005" x="19" after="30"/><monster id="11001" x="17"/></fight-area>)");
  EXPECT_THAT(AssetBundleLoader::instance->tempBundleList, ElementsAre("plain", "delayed"));
  TakeErrors();  // of the missing bundles, and of the monster that could not be made without its own
}

TEST_F(StageFlow, GateLeadsToTheBossWhoseDeathIsReportedOnce) {
  Begin();
  const Ref<FightArea> first = FightArea::Current();
  const Ref<Attackable> drum = Attackable::All().at(0);
  EXPECT_FALSE(first->nextAreaGate->node().IsShown());
  KillEnemies();
  ASSERT_TRUE(RunUntil([] { return Hud("BtnRegen").IsShown(); }));

  Input::Inject::KeyDown(Key::D);
  ASSERT_TRUE(RunUntil([] { return Hud("BgBlack").IsShown(); }));
  Input::Inject::KeyUp(Key::D);
  first->nextAreaGate->MoveNextArea();
  // As a pick-up during the fade would: the button is back until the move is over.
  first->CheckGoToNextArea();
  EXPECT_TRUE(Hud("BtnRegen").IsShown());
  // Pressed then, it goes away and sends nobody a second time.
  BtnRegen::instance->MessageMoveHero();
  EXPECT_FALSE(Hud("BtnRegen").IsShown());
  first->CheckGoToNextArea();
  RunSeconds(2.5f);
  EXPECT_FALSE(Hud("BtnRegen").IsShown());

  EXPECT_EQ(HudText("PlayTimeGroup/UI/AreaText"), "Area 2 / 2");
  EXPECT_NEAR(hero()->position().x, FightArea::Current()->HeroSpawnPoints[0]->position().x, 0.2f);
  EXPECT_FALSE(drum);
  ASSERT_THAT(Enemies(), SizeIs(1));

  KillEnemies();
  const auto request = AwaitRequest<REQUEST_STAGE_RESULT>();
  EXPECT_TRUE(request.isSuccess);
  EXPECT_THAT(request.isCompleteQuests, ElementsAre(true, true, true));
  EXPECT_EQ(stage().MonsterKillCount(), 2);
}

TEST_F(StageFlow, ClockStandsStillInThePauseMenuAndLosesTheBattleAtZero) {
  Begin();
  stage().maxPlayTime = 3.2f;
  TapHud("InGameMenuBtnGroup/BtnMenu");
  RunSeconds(5);
  EXPECT_FALSE(stage().isSendEndBattle);

  PressKey(Key::Escape);
  const auto request = AwaitRequest<REQUEST_STAGE_RESULT>();
  EXPECT_FALSE(request.isSuccess);
  EXPECT_THAT(request.isCompleteQuests, ElementsAre(false, false, false));
  EXPECT_EQ(HudText("PlayTimeGroup/UI/PlayTimeText"), "00:00");
  EXPECT_EQ(HudText("StageResult/FailedWindow/ReasonFail"), "Time is up.");

  // The battle is over: the back key no longer offers to pause it or to give it up.
  RunSeconds(2);
  PressKey(Key::Escape);
  RunSeconds(0.5f);
  EXPECT_FALSE(Hud("MenuWindow").IsShown());
}

// Minimised or behind another window, a battle waits in the pause menu, and goes on only when the player resumes it.
TEST_F(StageFlow, LosingTheFocusPausesTheBattleUntilThePlayerResumesIt) {
  Begin();
  stage().maxPlayTime = 3.2f;
  Application::focusChanged.Raise(false);
  EXPECT_TRUE(Hud("MenuWindow").IsShown());
  RunSeconds(5);
  Application::focusChanged.Raise(true);
  RunSeconds(1);
  EXPECT_TRUE(Hud("MenuWindow").IsShown());
  EXPECT_FALSE(stage().isSendEndBattle);

  PressKey(Key::Escape);
  EXPECT_FALSE(AwaitRequest<REQUEST_STAGE_RESULT>().isSuccess) << "the clock runs again";
  RunSeconds(2);
  Application::focusChanged.Raise(false);
  EXPECT_FALSE(Hud("MenuWindow").IsShown()) << "an ended battle has nothing to pause";
}

// The focus went while the stage loaded, before the battle could hear of it: the battle opens in the pause menu.
TEST_F(StageFlow, ABattleThatBeginsUnseenWaitsInThePauseMenu) {
  WindowFocus::Change(false);
  Load(Mode::Stage);
  RunSeconds(3);
  EXPECT_TRUE(Hud("MenuWindow").IsShown());
  EXPECT_EQ(Time::Scale(), 0);

  WindowFocus::Change(true);
  RunSeconds(1);
  EXPECT_TRUE(Hud("MenuWindow").IsShown()) << "it waits for the player";
  PressKey(Key::Escape);
  EXPECT_EQ(Time::Scale(), 1);
}

// The focus goes and comes back at any frame of the battle's start, as a window manager may move it while the stage
// loads: a pause menu that opened meanwhile holds the battle until the player closes it.
struct FocusAway {
  Definition::Mode mode;
  int frame;
};

void PrintTo(const FocusAway& away, std::ostream* out) { *out << EnumName(away.mode) << away.frame; }

class FocusAwayAsTheBattleStarts : public StageFlow, public testing::WithParamInterface<FocusAway> {};

TEST_P(FocusAwayAsTheBattleStarts, NoPauseMenuStandsOverARunningBattle) {
  player().vsHeroInfoMap[51] = {.uID = 51, .iD = leon, .lv = 1};
  context().mode = GetParam().mode;
  MakeWithParts("<battle-state/><stage-common name='StageCommon'/>" + std::string(openField));
  RunFrames(GetParam().frame);
  WindowFocus::Change(false);
  RunFrames(1);
  WindowFocus::Change(true);
  RunSeconds(8);
  if (Hud("MenuWindow").IsShown()) EXPECT_EQ(Time::Scale(), 0) << "the battle runs behind its pause menu";
  if (!Hud("MenuWindow").IsShown()) EXPECT_GT(Time::Scale(), 0);
}

INSTANTIATE_TEST_SUITE_P(StageFlow, FocusAwayAsTheBattleStarts, testing::ValuesIn([] {
                           std::vector<FocusAway> cases;
                           for (Definition::Mode mode : {Definition::Mode::Stage, Definition::Mode::Arena}) {
                             for (int frame : {0, 1, 2, 10, 40}) cases.push_back({mode, frame});
                           }
                           return cases;
                         }()),
                         [](const auto& info) {
                           return fmt::format("{}{}", EnumName(info.param.mode), info.param.frame);
                         });

// The window's close button costs a battle as the give-up does, so it asks first, over the paused battle. The box may
// have been asking something that the player still needs, such as whether to stay after a kick: staying puts it back,
// and a second close while the question stands asks nothing more.
TEST_F(StageFlow, ClosingTheWindowInABattleAsksFirst) {
  Begin();
  int stays = 0;
  ConfirmBox::Ask("Stay on this device?", [&](QueryType) { ++stays; });
  const auto contents = [] { return ConfirmBox::instance->node().Find<Label>("Window/Content/ContentText")->text(); };
  Application::RequestClose();
  EXPECT_TRUE(Hud("MenuWindow").IsShown());
  ASSERT_TRUE(ConfirmBox::instance->node().IsShown());
  EXPECT_THAT(contents(), testing::HasSubstr("This battle counts as a defeat."));
  Application::RequestClose();
  ConfirmBox::instance->MessageNo();
  EXPECT_FALSE(Application::IsQuitting());
  EXPECT_TRUE(Hud("MenuWindow").IsShown()) << "the battle waits until the player resumes it";
  ASSERT_TRUE(ConfirmBox::instance->node().IsShown());
  EXPECT_EQ(contents(), "Stay on this device?");
  ConfirmBox::instance->MessageNo();
  EXPECT_EQ(stays, 1);
}

// Yes to the quit question keeps its word: the battle's end goes out as a defeat, the one that giving up sends, and the
// game quits once the server has answered it.
class QuitInBattle;

struct QuitCase {
  const char* name;
  Definition::Mode mode;
  std::vector<bool> (*endsSent)();  // whether each end sent reports a win
  void (*answer)(QuitInBattle&);
};

void PrintTo(const QuitCase& quit, std::ostream* out) { *out << quit.name; }

class QuitInBattle : public StageFlow, public testing::WithParamInterface<QuitCase> {
 public:
  template <class Request, auto isWin>
  static std::vector<bool> EndsSent() {
    std::vector<bool> wins;
    for (const Request& request : Requests<Request>()) wins.push_back(request.*isWin != 0);
    return wins;
  }

  template <class Answer>
  static void Serves(QuitInBattle& test) {
    test.Serve(Answer());
  }
};

TEST_P(QuitInBattle, SendsTheDefeatAndQuitsOnceItIsAnswered) {
  context().survivalHeroUID = 1;
  context().SetMineID(1);
  player().vsHeroInfoMap[51] = {.uID = 51, .iD = leon, .lv = 1};
  Begin(GetParam().mode, openField);
  Application::RequestClose();
  ConfirmBox::instance->MessageYes();
  RunFrames(2);
  EXPECT_THAT(GetParam().endsSent(), ElementsAre(false));
  EXPECT_FALSE(Application::IsQuitting()) << "the end has not been answered";
  EXPECT_EQ(Time::Scale(), 0) << "the battle stands still meanwhile";
  EXPECT_FALSE(Hud("BtnSkillGroup").IsShown());

  GetParam().answer(*this);
  EXPECT_TRUE(Application::IsQuitting());
  EXPECT_THAT(GetParam().endsSent(), SizeIs(0)) << "nothing more went out";
}

INSTANTIATE_TEST_SUITE_P(
    StageFlow, QuitInBattle,
    testing::Values(QuitCase{"Arena", Definition::Mode::Arena,
                             QuitInBattle::EndsSent<REQUEST_END_ARENA, &REQUEST_END_ARENA::isWin>,
                             QuitInBattle::Serves<RESULT_END_ARENA>},
                    QuitCase{"EliteArena", Definition::Mode::EliteArena,
                             QuitInBattle::EndsSent<REQUEST_END_ELITE_ARENA, &REQUEST_END_ELITE_ARENA::isWin>,
                             QuitInBattle::Serves<RESULT_END_ELITE_ARENA>},
                    QuitCase{"Raid", Definition::Mode::Raid,
                             QuitInBattle::EndsSent<REQUEST_END_RAID_GAME, &REQUEST_END_RAID_GAME::isWin>,
                             QuitInBattle::Serves<RESULT_END_RAID_GAME>},
                    QuitCase{"Mine", Definition::Mode::Mine,
                             QuitInBattle::EndsSent<REQUEST_MINE_END, &REQUEST_MINE_END::isSuccess>,
                             QuitInBattle::Serves<RESULT_MINE_END>},
                    QuitCase{"Survival", Definition::Mode::Survival,
                             QuitInBattle::EndsSent<REQUEST_END_SURVIVAL, &REQUEST_END_SURVIVAL::isWin>,
                             QuitInBattle::Serves<RESULT_END_SURVIVAL>}),
    [](const auto& info) { return std::string(info.param.name); });

// A lost or slow answer holds no one: the game quits a few seconds after the Yes all the same, and any way out
// meanwhile quits at once. The stage's give-up is never answered, and waits only to go out.
TEST_F(StageFlow, QuittingABattleWaitsForItsEndOnlyAShortWhile) {
  Begin();
  Application::RequestClose();
  ConfirmBox::instance->MessageYes();
  EXPECT_THAT(Requests<REQUEST_STAGE_GIVE_UP>(), SizeIs(1));
  EXPECT_NE(context().mode, Mode::MainScene) << "the quit goes nowhere first";
  RunSeconds(GlobalMethod::endBeforeQuitSeconds - 0.5f);
  EXPECT_FALSE(Application::IsQuitting());
  EXPECT_FALSE(ConfirmBox::instance->node().IsShown());

  Application::RequestClose();
  EXPECT_TRUE(Application::IsQuitting()) << "the player has been asked already";
  Application::CancelQuit();
  RunSeconds(1);
  EXPECT_TRUE(Application::IsQuitting());
  EXPECT_THAT(Requests<REQUEST_STAGE_GIVE_UP>(), SizeIs(1));
}

TEST_F(StageFlow, ThePauseMenuStandsInFrontOfTheTitleCard) {
  Load(Mode::Stage);
  RunSeconds(0.5f);
  ASSERT_TRUE(Hud("StageInitDirection").IsShown());
  const auto inFront = [](const Node& front, const Node& back) {
    const std::vector<Canvas*> canvases = Canvas::Sorted(Canvas::Space::Screen);
    const auto place = [&](const Node& node) {
      return std::ranges::find(canvases, node.GetAbove<Canvas>().get()) - canvases.begin();
    };
    return place(front) > place(back);
  };
  PressKey(Key::Escape);
  ASSERT_TRUE(Hud("MenuWindow").IsShown());
  EXPECT_TRUE(inFront(Hud("MenuWindow"), Hud("StageInitDirection")));
  MenuWindow::instance->MessageGiveUp();
  EXPECT_TRUE(inFront(ConfirmBox::instance->node(), Hud("StageInitDirection")));
  ConfirmBox::instance->MessageNo();
  EXPECT_TRUE(inFront(Hud("StageInitDirection"), Hud("MenuWindow"))) << "and over the battle again once it goes on";
}

// A tutorial that runs on past the battle whose loss it counts as a win leaves every other battle's loss a loss.
TEST_F(StageFlow, ALossOutsideTheTutorialsOwnBattlesIsALoss) {
  struct Runner : TutorialRunner {
    bool IsDodge(int64_t, float) const override { return false; }
    bool IsActiveDialogWindow() const override { return false; }
    void MessageReadDialogue() override {}
    bool IsInOwnBattle() const override { return false; }
    bool HoldsTheScreen() const override { return false; }
  };
  const Ref<Node> tutorial = Node::Create("Tutorial");
  TutorialRunner::instance = tutorial->Add<Runner>();
  TutorialRunner::instance->currentIndex = 1410;
  Begin();
  IngameUI::instance->EndGame(false);
  EXPECT_FALSE(AwaitRequest<REQUEST_STAGE_RESULT>().isSuccess);
  tutorial->Destroy();
}

TEST_F(StageFlow, GivingUpEndsOnceAndKeepsItsReason) {
  context().SetDefendingChampionDayOfWeek(1);
  Begin(Mode::DefendingChanmpion);
  stage().maxPlayTime = 2;
  GiveUp();
  GiveUp();
  RunSeconds(3);
  EXPECT_THAT(Requests<REQUEST_END_DEFENDING_CHAMPION>(), SizeIs(1));
  EXPECT_EQ(HudText("StageResult/FailedWindow/ReasonFail"), "You gave up.");
}

TEST_F(StageFlow, ArenaDecksFaceEachOtherAndATimeOutIsALoss) {
  player().vsHeroInfoMap[50] = {};
  player().vsHeroInfoMap[51] = {.uID = 51, .iD = leon, .lv = 1};
  Load(Mode::Arena, openField);
  ASSERT_THAT(Enemies(), SizeIs(1));
  EXPECT_NEAR(Enemies()[0]->position().x, 6, 0.1f);
  EXPECT_NEAR(Enemies()[0]->node().angles().y, 225, 0.1f);
  EXPECT_NEAR(MonsterFSM::Registered(1)->node().angles().y, 45, 0.1f);

  SitOutIntro();
  stage().maxPlayTime = 1;
  EXPECT_FALSE(AwaitRequest<REQUEST_END_ARENA>().isWin);
}

TEST_F(StageFlow, SurvivalOffersOneContinue) {
  context().survivalHeroUID = 1;
  player().clientInfo.crystal = 1000;
  Begin(Mode::Survival, openField);
  const Vec3 grave = hero()->position();
  hero()->SetState(UnitState::Die);
  ASSERT_TRUE(RunUntil([] { return ContinueWindow::instance->node().IsShown(); }));
  EXPECT_EQ(stage().TimeScale(), 0);

  ContinueWindow::instance->MessageYes();
  EXPECT_THAT(Requests<REQUEST_CONTINUE_SURVIVAL>(), SizeIs(1));
  ServerMessage::survivalContinued.Raise();
  RunSeconds(1);
  EXPECT_FALSE(hero()->IsDead());
  EXPECT_LT(FlatDistance(hero()->position(), grave), 0.5f);

  hero()->SetState(UnitState::Die);
  EXPECT_FALSE(AwaitRequest<REQUEST_END_SURVIVAL>().isWin);
  EXPECT_FALSE(ContinueWindow::instance->node().IsShown());
}

TEST_F(StageFlow, SurvivalOffersNoContinueOnceTheRunIsGivenUp) {
  context().survivalHeroUID = 1;
  Begin(Mode::Survival, openField);
  GiveUp();
  hero()->SetState(UnitState::Die);
  RunSeconds(5);
  EXPECT_FALSE(ContinueWindow::instance->node().IsShown());
  EXPECT_THAT(Requests<REQUEST_END_SURVIVAL>(), SizeIs(1));
}

// The time ran out with the area clear: whether "Next area" was pressed before or during the end's slow motion, the
// party stays where the result finds it.
class TimeOverAtTheGate : public StageFlow, public testing::WithParamInterface<bool> {};

TEST_P(TimeOverAtTheGate, MovesNoOneOn) {
  const bool isPressedFirst = GetParam();
  Begin();
  const Ref<FightArea> first = FightArea::Current();
  KillEnemies();
  ASSERT_TRUE(RunUntil([] { return Hud("BtnRegen").IsShown(); }));
  if (isPressedFirst) TapHud("BtnRegen");

  stage().maxPlayTime = 0;
  ASSERT_TRUE(RunUntil([] { return stage().isSendEndBattle; }));
  EXPECT_FALSE(Hud("BtnRegen").IsShown());
  BtnRegen::instance->MessageMoveHero();
  first->CheckGoToNextArea();
  EXPECT_FALSE(Hud("BtnRegen").IsShown());

  EXPECT_FALSE(AwaitRequest<REQUEST_STAGE_RESULT>().isSuccess);
  RunSeconds(3);
  EXPECT_EQ(HudText("PlayTimeGroup/UI/AreaText"), "Area 1 / 2");
  EXPECT_LT(FlatDistance(hero()->position(), first->HeroSpawnPoints[0]->position()), 10);
}

INSTANTIATE_TEST_SUITE_P(StageFlow, TimeOverAtTheGate, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "PressedBefore" : "PressedDuring"); });

TEST_F(StageFlow, ALateTickShowsNoNegativeTime) {
  Begin();
  stage().startTime -= stage().maxPlayTime + 30;
  RunSeconds(1.2f);
  EXPECT_FALSE(stage().isSendEndBattle);
  EXPECT_EQ(HudText("PlayTimeGroup/UI/PlayTimeText"), "00:00");
}

TEST_F(StageFlow, AClearAreaWithoutAGateOrABossEndsNothing) {
  Begin();
  FightArea::Current()->nextAreaGate->node().Destroy();
  RunFrames();
  KillEnemies();
  RunSeconds(3);
  EXPECT_FALSE(Hud("BtnRegen").IsShown());

  FightArea::Current()->nextFightArea = {};
  EXPECT_FALSE(FightArea::Current()->CheckGoToNextArea());
  EXPECT_FALSE(stage().isSendEndBattle);
}

TEST_F(StageFlow, SpawnersNeverReuseAUid) {
  SetDeck({100});
  Begin();
  stage().DeadMonsterUIDList.push_back(5001);
  int counter = 100;
  EXPECT_NE(SpawnEnemy(11001, counter, {15, 0, 0}, false)->myIndex, 100);
  EXPECT_EQ(MonsterFSM::Registered(100), hero());
  counter = 5001;
  EXPECT_EQ(SpawnEnemy(11001, counter, {15, 0, 0}, false)->myIndex, 5002);
  EXPECT_FALSE(SpawnEnemy(0, counter, Vec3(0), false));
}

TEST_F(StageFlow, CameraStaysWithinItsAreaAndRecoversFromACutIn) {
  Begin();
  InGameCamara& camera = *InGameCamara::instance;
  camera.FollowHero(Enemies().at(0));
  RunSeconds(1);
  EXPECT_NEAR(camera.node().position().x, 13, 0.05f);

  const Quat resting = camera.node().rotation();
  camera.SkillDirection(Enemies().at(0), 0.5f);
  Enemies().at(0)->ForceDestroy();
  ASSERT_TRUE(RunUntil([&] { return !camera.isSkillDirection; }));
  EXPECT_EQ(camera.mainCamera->fieldOfView, 5);
  EXPECT_NEAR(glm::dot(camera.node().rotation(), resting), 1, 1e-6f);

  // At 16:9, the limits of a fixed view cross.
  camera.SetCameraArea(FightArea::MapSize::Size2);
  EXPECT_NEAR(camera.node().position().x, 0, 0.05f);
}

// The end's slow motion waits on battle time, so a pause that came after the end would hold back the result.
class PauseAfterTheEnd : public StageTest, public testing::WithParamInterface<const char*> {};

TEST_P(PauseAfterTheEnd, HoldsNothingBack) {
  Begin();
  IngameUI::instance->EndGame(true);
  RunFrames(5);
  TapHud(GetParam());
  EXPECT_TRUE(AwaitRequest<REQUEST_STAGE_RESULT>().isSuccess);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(stage().IsStop());
  EXPECT_FALSE(Hud("MenuWindow").IsShown());
}

INSTANTIATE_TEST_SUITE_P(StageFlow, PauseAfterTheEnd,
                         testing::Values("BtnSkillGroup/BtnSkill1/UI/BtnExplain", "InGameMenuBtnGroup/BtnMenu"),
                         [](const auto& info) { return std::string(info.index == 0 ? "Explanation" : "Menu"); });

// A server that stops the game once the end has begun would hold its result back for good.
TEST_F(StageFlow, AGameSpeedAfterTheEndHoldsNothingBack) {
  Begin();
  PushSpeed(0.5f);
  EXPECT_EQ(Time::Scale(), 0.5f);
  IngameUI::instance->EndGame(true);
  RunFrames(5);
  PushSpeed(0);
  EXPECT_TRUE(AwaitRequest<REQUEST_STAGE_RESULT>().isSuccess);
  EXPECT_EQ(Time::Scale(), 1);
}

// The first fall only begins the end, with the offer of a continue; no pushed speed holds that back either, nor
// sets the battle going while the continue's answer is awaited.
TEST_F(StageFlow, AGameSpeedAfterTheFirstFallHoldsBackNoOffer) {
  FallInSurvival();
  RunFrames(5);
  PushSpeed(0);
  ASSERT_TRUE(RunUntil(IsOffered));
  ContinueWindow::instance->MessageYes();
  PushSpeed(1);
  EXPECT_EQ(Time::Scale(), 0);

  ServerMessage::survivalContinued.Raise();
  EXPECT_EQ(Time::Scale(), 1);
  PushSpeed(0.5f);
  EXPECT_EQ(Time::Scale(), 0.5f);
}

// The back key before the fall has been taken in, or as the speed climbs back after it: either way the menu holds
// the slow motion, and the offer waits for it.
class PauseAtTheFall : public StageFlow, public testing::WithParamInterface<bool> {};

TEST_P(PauseAtTheFall, HoldsTheSlowMotionAndTheOffer) {
  FallInSurvival();
  if (GetParam()) {
    ASSERT_TRUE(RunUntil([] { return Time::Scale() < 1; }));
    ASSERT_TRUE(RunUntil([] { return Time::Scale() > 0.3f; }));
  }
  PressKey(Key::Escape);
  ASSERT_TRUE(Hud("MenuWindow").IsShown());
  RunSeconds(3);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(IsOffered());

  MenuWindow::instance->MessageClose();
  EXPECT_TRUE(RunUntil(IsOffered));
  EXPECT_EQ(Time::Scale(), 0);
}

INSTANTIATE_TEST_SUITE_P(StageFlow, PauseAtTheFall, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "AsItClimbs" : "BeforeIt"); });

// Given up from the menu that the back key opened as the speed climbed back: no offer stands over the result.
TEST_F(StageFlow, GivingUpAsTheOfferComesLeavesNoOfferOverTheResult) {
  FallInSurvival();
  ASSERT_TRUE(RunUntil([] { return Time::Scale() < 1; }));
  ASSERT_TRUE(RunUntil([] { return Time::Scale() > 0.3f; }));
  IngameUI::instance->MessageMenuWindowOpen();
  RunSeconds(3);
  MenuWindow::instance->MessageGiveUp();
  ConfirmBox::instance->MessageYes();
  EXPECT_FALSE(AwaitRequest<REQUEST_END_SURVIVAL>().isWin);
  RunSeconds(3);
  EXPECT_FALSE(IsOffered());
  EXPECT_EQ(Time::Scale(), 1);
}

// The continue's answer came while the player had paused, or had left the window: the survivor comes back into a
// battle that waits in the pause menu until the player resumes it.
class AwayAsTheContinueComes : public StageFlow, public testing::WithParamInterface<bool> {};

TEST_P(AwayAsTheContinueComes, WaitsInThePauseMenu) {
  const bool isMinimised = GetParam();
  FallInSurvival();
  ASSERT_TRUE(RunUntil(IsOffered));
  ContinueWindow::instance->MessageYes();
  isMinimised ? WindowFocus::Change(false) : PressKey(Key::Escape);
  ServerMessage::survivalContinued.Raise();
  RunSeconds(2);
  ASSERT_FALSE(hero()->IsDead());
  EXPECT_TRUE(Hud("MenuWindow").IsShown());
  EXPECT_EQ(Time::Scale(), 0);

  if (isMinimised) WindowFocus::Change(true);
  RunSeconds(1);
  EXPECT_EQ(Time::Scale(), 0);
  PressKey(Key::Escape);
  EXPECT_FALSE(Hud("MenuWindow").IsShown());
  EXPECT_EQ(Time::Scale(), 1);
}

INSTANTIATE_TEST_SUITE_P(StageFlow, AwayAsTheContinueComes, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Minimised" : "Paused"); });

// The run was given up while the continue's answer was on its way: the answer comes too late to bring anyone back.
TEST_F(StageFlow, AContinueAnsweredAfterTheRunEndedBringsNoOneBack) {
  FallInSurvival();
  ASSERT_TRUE(RunUntil(IsOffered));
  ContinueWindow::instance->MessageYes();
  GiveUp();
  const std::string clock = HudText("PlayTimeGroup/UI/PlayTimeText");
  ServerMessage::survivalContinued.Raise();
  RunSeconds(3);
  EXPECT_TRUE(std::ranges::none_of(MonsterFSM::All(), [](const auto& unit) { return unit->IsPlayerTeam(); }));
  EXPECT_EQ(HudText("PlayTimeGroup/UI/PlayTimeText"), clock);
  EXPECT_THAT(Requests<REQUEST_END_SURVIVAL>(), SizeIs(1));
}

// The server refused the continue (the purse shown was stale): the run ends as a declined one, with its score and
// its result, and the error's dialog says why without taking the player away from that result.
TEST_F(StageFlow, ARefusedContinueEndsTheRunWithItsResult) {
  FallInSurvival();
  stage().survivalScoreMap[1] = 70;
  ASSERT_TRUE(RunUntil(IsOffered));
  ContinueWindow::instance->MessageYes();
  ServerMessage::StaticOnMessage(
      Nexo::buffer(SMESSAGE_ERROR{.ErrorCmdCommand = Protocol::RESULT_CONTINUE_SURVIVAL,
                                  .errorCode = Definition::ErrorCode::ACCOUNT_NOT_ENOUGH_CRYSTAL}
                       .ToByte()
                       .data()));
  const REQUEST_END_SURVIVAL end = AwaitRequest<REQUEST_END_SURVIVAL>();
  EXPECT_FALSE(end.isWin);
  EXPECT_EQ(end.score, 70);

  ASSERT_TRUE(TempConfirmBox::instance()->node().IsShown());
  TempConfirmBox::instance()->MessageYes();
  EXPECT_EQ(context().mode, Mode::Survival);
  ServerMessage::survivalEnded.Raise(RESULT_END_SURVIVAL{});
  EXPECT_TRUE(Hud("StageResult/FailedWindow").IsShown());
}

// A skill's explanation had paused the battle when the back key gave it up: neither the pause nor the controls
// outlast the run, so the first tap on the result reaches it.
class GiveUpDuringAnExplanation : public StageTest, public testing::WithParamInterface<Definition::Mode> {};

TEST_P(GiveUpDuringAnExplanation, LeavesNeitherPauseNorControlsOverTheResult) {
  context().survivalHeroUID = 1;
  context().SetMineID(1);
  Begin(GetParam(), openField);
  TapHud("BtnSkillGroup/BtnSkill1/UI/BtnExplain");
  ASSERT_TRUE(RunUntil([] { return stage().IsStop(); }));
  PressKey(Key::Escape);
  MenuWindow::instance->MessageGiveUp();
  ConfirmBox::instance->MessageYes();
  RunFrames(2);

  EXPECT_FALSE(stage().IsStop());
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Hud("BtnSkillGroup").IsShown());
  const Ref<Node> tapped = Pointer::HitTest(Screen::Size() / 2.f);
  EXPECT_FALSE(tapped && tapped->name == "BtnPlayGame");
}

INSTANTIATE_TEST_SUITE_P(StageFlow, GiveUpDuringAnExplanation,
                         testing::Values(Definition::Mode::Raid, Definition::Mode::Survival, Definition::Mode::Mine,
                                         Definition::Mode::GuildWar),
                         [](const auto& info) { return EnumName(info.param); });

}  // namespace
