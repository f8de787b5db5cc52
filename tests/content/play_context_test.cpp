/*
 * Checks scene loading, the loading overlay and the sound manager in a game that mounts four empty
 * scenes. Each test starts in the main scene with a counter on the scene switch signal, calls the
 * context, the overlay or the sound manager, and often runs frames or simulated seconds before it
 * looks at the outcome. Overlay, sound manager and socket are reached through their static
 * instances, so the tests see the same objects that the context works on.
 */
#include "content/loading_window.hpp"
#include "content/sound/sound_manager.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/ui/pointer.hpp"
#include "engine/ui/rect.hpp"
#include "tests/support/game_test.hpp"
#include "ui/dialogs/confirm_box.hpp"
#include "wire/messages/profile.hpp"

namespace {

using Definition::Mode;
using testing::ElementsAre;

class PlayContext : public GameTest {
 protected:
  // The mode is set by hand, not through LoadScene, so a test begins in the main scene with its
  // switch counter still at 0.
  PlayContext() {
    Mount("<scene name='MainScene'/><scene name='maparena'/><scene name='forest03'/><scene name='wetforest01'/>");
    context().mode = Mode::MainScene;
  }

  static bool IsOverlayVisible() { return overlay().node().Find("UI")->IsShown(); }
  static LoadingWindow& overlay() { return *LoadingWindow::instance; }
  static SoundManager& sound() { return *SoundManager::instance; }
  static bool IsReconnecting() { return GameSocket::instance().isConnecting; }

  const IPEndPoint closedPort{"127.0.0.1", 1};
  int switches = 0;
  // Declared after the counter, so that the counter is ready before the callback can raise it and
  // outlives the subscription.
  Subscription counting = GlobalPropertie::sceneSwitching.Connect([this] { ++switches; });
};

TEST_F(PlayContext, AStageBringsItsSceneMusicAndAutoRule) {
  // Left over from an earlier stage; the load must empty it.
  context().getSoulList = {25001};
  context().LoadScene(Mode::Stage, LobbyMenu::None, 31010);
  EXPECT_TRUE(IsOverlayVisible());
  RunFrames(2);
  EXPECT_EQ(World::SceneName(), "forest03");
  EXPECT_EQ(sound().backGroundAudio->clip.name, "BGStageChapter1");
  EXPECT_FALSE(context().enableAutoMode);
  EXPECT_THAT(context().getSoulList, ElementsAre());

  // This reward flag is all that is set between the two loads. Stage 31011 then starts with auto
  // mode on, while 31010, whose flag was not set here, started with it off.
  player().stageInfoMap[31011].isGetStageQuestReward = 1;
  context().LoadScene(Mode::Stage, LobbyMenu::None, 31011);
  // No frame has run since the call, so the music must change within LoadScene itself.
  EXPECT_EQ(sound().backGroundAudio->clip.name, "BGStageChapter2");
  EXPECT_TRUE(context().enableAutoMode);
  EXPECT_EQ(switches, 2);

  // An arena load shows no overlay and leaves the last stage's id in place.
  context().LoadScene(Mode::Arena);
  EXPECT_FALSE(IsOverlayVisible());
  EXPECT_EQ(context().stageId, 31011);
}

TEST_F(PlayContext, AMineOrTileWithoutARowIsRefusedBeforeAnythingChanges) {
  // No mine or tile has the id -1. Each of the two calls reports one error and leaves the mode and
  // the switch counter as they were.
  context().LoadScene(Mode::Mine, LobbyMenu::None, -1);
  context().LoadScene(Mode::GuildWar, LobbyMenu::None, -1);
  EXPECT_EQ(context().mode, Mode::MainScene);
  EXPECT_EQ(switches, 0);
  EXPECT_THAT(TakeErrors(), testing::SizeIs(2));
}

TEST_F(PlayContext, PlayTimeIsReportedUntilLevel5) {
  context().SendPlayTime();
  RunSeconds(11);
  player().clientInfo.accountLevel = 5;
  // These 21 seconds are longer than the 11 before them, so reports that went on past level 5
  // would have time to push the count over two.
  RunSeconds(21);
  EXPECT_THAT(Requests<MsgStruct::REQUEST_SEND_PLAY_TIME>(), testing::SizeIs(2));
}

TEST_F(PlayContext, TheOverlayBlocksTapsOnlyWhileItIsSeen) {
  // Without a mode even a wait that asks to be seen keeps the whole node hidden.
  context().mode = Mode::None;
  overlay().Init(true);
  EXPECT_FALSE(overlay().node().IsShown());

  context().mode = Mode::MainScene;
  overlay().Init(false);
  RunFrames();
  EXPECT_FALSE(Pointer::HitTest({0, 0}));
  overlay().Init(true);
  RunFrames();
  EXPECT_TRUE(Pointer::HitTest({0, 0}));
}

// A question asked while a wait is on, such as whether to quit, is read and answered over its overlay.
TEST_F(PlayContext, AQuestionIsAnsweredOverTheOverlay) {
  overlay().Init(true);
  ConfirmBox::Ask("Quit?", [](QueryType) {});
  RunFrames();
  const Node& yes = *ConfirmBox::instance->node().Find("Window/Button/BtnYes");
  const Ref<Node> hit = Pointer::HitTest(yes.Get<Rect>()->WorldBounds().center());
  ASSERT_TRUE(hit);
  // The hit may be a child of the button, such as its caption, so anything at or below the button
  // counts.
  EXPECT_TRUE(hit->IsAtOrBelow(yes)) << hit->name;
}

TEST_F(PlayContext, ADarkWaitStandsAsideForAPauseMenu) {
  overlay().Init(true);
  overlay().StandAside(true);
  RunFrames();
  EXPECT_FALSE(IsOverlayVisible());
  EXPECT_FALSE(Pointer::HitTest({0, 0}));
  overlay().StandAside(false);
  EXPECT_TRUE(IsOverlayVisible());

  // A wait that shows nothing stays unseen when the menu closes.
  overlay().Init(false);
  overlay().StandAside(true);
  overlay().StandAside(false);
  EXPECT_FALSE(IsOverlayVisible());
}

TEST_F(PlayContext, AShowDuringTheFadeOutlastsIt) {
  overlay().Init(true);
  overlay().CloseWindow();
  RunSeconds(0.5f);
  overlay().Init(true);
  // This brings the test to 1.1 seconds after the close. A fade left running would have hidden the
  // overlay by then, or left its text dimmed.
  RunSeconds(0.6f);
  EXPECT_TRUE(IsOverlayVisible());
  EXPECT_EQ(overlay().node().Find<Label>("UI/TipText")->color, Colors::white);
}

TEST_F(PlayContext, TheFirstWatchdogClosesTheOverlayOfALiveServer) {
  player().callBackGameIPEndPoint = closedPort;
  overlay().Init(true);
  RunSeconds(2);
  // The second Init at 2 seconds does not restart the watchdog. The overlay is still there at 4.9
  // seconds and gone by 5.1, about five seconds after the first Init, and no reconnect is started.
  overlay().Init(true);
  EXPECT_FALSE(RunUntil(IsReconnecting, 2.9f));
  EXPECT_TRUE(IsOverlayVisible());
  EXPECT_FALSE(RunUntil(IsReconnecting, 0.2f));
  EXPECT_FALSE(IsOverlayVisible());
}

// A long quiet spell before a wait is no reason to give it up: that is the connection's own affair, by its silence
// since the wait began.
TEST_F(PlayContext, TheWatchdogLeavesTheConnectionAndASceneLoadAlone) {
  player().callBackGameIPEndPoint = closedPort;
  // Silence counted from this time would be seven seconds too long from the start, though the wait
  // has only just begun.
  player().successOnMessageTime = -7;
  overlay().InitSceneLoading(true);
  overlay().CloseWindow();
  // Seven seconds go past the five or so at which an ordinary wait gives up. A scene load outlasts
  // both that and the CloseWindow before it.
  EXPECT_FALSE(RunUntil(IsReconnecting, 7));
  EXPECT_TRUE(IsOverlayVisible());
}

TEST_F(PlayContext, EffectsTakeTheSourcesInTurn) {
  sound().EffectVolume(0.5f);
  sound().BattleSoundPlay(DataType::BattleClip::Heal01, 0);
  sound().BattleSoundPlay(DataType::BattleClip::None, 1);
  for (int i = 0; i < 10; ++i) sound().BattleSoundPlay(DataType::BattleClip::Sword01, 1);
  sound().BattleSoundPlay(DataType::BattleClip::GunBang, 0.5f);

  // The turn has come round to the first source, whose earlier sound is replaced. soundCount
  // stands at 1, the place after it, and does not grow with every call.
  EXPECT_EQ(sound().effectAudios[0]->clip.name, "GunBang");
  // The sound's own volume is multiplied by that of all effects: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(sound().effectAudios[0]->Volume(), 0.25f);
  EXPECT_EQ(sound().soundCount, 1);
}

TEST_F(PlayContext, AMoveSoundWaitsTwentySecondsAfterAnyVoice) {
  const std::vector<Sound> steps{{"Pickup"}};
  sound().PlayMoveSound(steps);
  RunSeconds(19);
  sound().PlayMoveSound(steps);
  // The hero's voice plays at 19 seconds, although a move sound would still be refused then, and
  // it starts the wait anew. The move sound at 38 seconds is 19 after it and is dropped; the one
  // at 40 is 21 after it and plays.
  sound().PlayHeroSelectSound({"Heal01"});
  RunSeconds(19);
  sound().PlayMoveSound(steps);
  EXPECT_EQ(sound().soundCount, 2);
  RunSeconds(2);
  sound().PlayMoveSound(steps);
  EXPECT_EQ(sound().soundCount, 3);
}

}  // namespace
