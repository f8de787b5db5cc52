/*
 * Plays routines and tweens on a stepped clock and notes the frames in which they go on, so that
 * timing is compared exactly. Start runs a routine at once up to its first wait, in frame 0 here,
 * and RunFrames or RunSeconds carries it further, at 60 frames a second. The lists of frames live
 * outside the routines and components, which the tests stop, hide and destroy midway. Errors
 * thrown inside are logged rather than passed on, and are collected with TakeErrors.
 */
#include "engine/time/scheduler.hpp"
#include "engine/time/tween.hpp"
#include "tests/support/world_test.hpp"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Host : public Component {
 public:
  // Notes the frame of each step, and does `midway` in its second.
  Routine CountCo(std::function<void()> midway = {}) {
    for (int step = 0; step < 4; ++step) {
      // Comes before the note, so a step that ends its own routine is still counted.
      if (step == 1 && midway) midway();
      frames->push_back(Time::Frame());
      co_await NextFrame();
    }
  }

  // Shared, so that a test can read the list after the component is gone.
  std::shared_ptr<std::vector<int64_t>> frames = std::make_shared<std::vector<int64_t>>();
};

// The wait is taken by value, since a coroutine outlives the call that made it; the list must
// outlive the routine.
Routine Note(Wait wait, std::vector<int64_t>* frames) {
  co_await wait;
  frames->push_back(Time::Frame());
}

Routine Do(std::function<void()> action) {
  action();
  co_return;
}

// Runs the two in turn, so what the second notes tells whether the outer routine got past the
// first.
Routine Both(Routine first, Routine second) {
  co_await first;
  co_await second;
}

class RoutineTest : public WorldTest {
 protected:
  Ref<Host> host = Node::Create("host")->Add<Host>();
  Ref<Host> other = Node::Create("other")->Add<Host>();
  // Has to stand below the host, as members are initialised in order.
  std::shared_ptr<std::vector<int64_t>> counted = host->frames;
  std::vector<int64_t> noted;
};

using TweenTest = RoutineTest;

}  // namespace

TEST_F(RoutineTest, WaitsLastTheirFrames) {
  EXPECT_FALSE(host->Start(Note(Until([] { return true; }), &noted)));
  host->Start(Note(Seconds(0), &noted));
  host->Start(Note(Seconds(0.1f), &noted));
  host->Start(Note(RealSeconds(0.1f), &noted));
  Time::SetScale(0.5f);
  RunFrames(20);
  // At half speed 0.1 seconds take 12 frames, in real time 6. Waiting 0 seconds still costs one
  // frame, while a condition already met costs none.
  EXPECT_THAT(noted, ElementsAre(0, 1, 6, 12));
}

TEST_F(RoutineTest, EndsAtItsNextWaitWhateverItDoesToItself) {
  RoutineHandle handle;
  const std::function<void()> endings[] = {
      [&] { handle.Stop(); },
      [&] { host->Restart(handle, {}); },
      [&] { host->node().Destroy(); },
      [&] { host->Remove(); },
      [&] {
        host->node().Hide();
        host->node().Show();
      },
  };
  for (const auto& ending : endings) {
    host = Node::Create("host")->Add<Host>();
    counted = host->frames;
    handle = host->Start(Both(host->CountCo(ending), host->CountCo()));
    RunFrames(10);
    // The step that ends the routine runs on to its wait, which makes 2; had the outer routine
    // survived, the second count would add more.
    EXPECT_EQ(counted->size(), 2u) << "ending " << &ending - endings;
    EXPECT_FALSE(handle);
  }
}

TEST_F(RoutineTest, OneThatReplacesItselfLeavesItsSuccessorInTheSlot) {
  RoutineHandle slot;
  const auto replace = [&] { host->Restart(slot, Note(Seconds(1), &noted)); };
  for (const bool inFirstStep : {true, false}) {
    // An ending in the first step comes while the outer Restart is still under way, which must not
    // then overwrite the slot with the routine just replaced.
    host->Restart(slot, Both(inFirstStep ? Do(replace) : Routine(), host->CountCo(replace)));
    RunFrames(10);
    EXPECT_TRUE(slot);
    slot.Stop();
    RunSeconds(2);
    EXPECT_TRUE(noted.empty());
    EXPECT_EQ(std::exchange(*counted, {}).size(), inFirstStep ? 1u : 2u);
  }
}

TEST_F(RoutineTest, AtTimeScaleZeroOnlyFramesAndRealTimeGoOn) {
  Time::SetScale(0);
  host->Start(host->CountCo());
  host->Start(Note(Seconds(0.1f), &noted));
  host->Start(Note(RealSeconds(0.2f), &noted));
  Tween::Move(host->node(), Tween::X, 1, 0.1f);
  Tween::Move(host->node(), Tween::Y, 1, 0.1f).InRealTime();
  RunFrames(20);
  EXPECT_THAT(*counted, ElementsAre(0, 1, 2, 3));
  EXPECT_THAT(noted, ElementsAre(12));
  EXPECT_LT(Distance(host->node().position(), {0, 1, 0}), 1e-3);
}

TEST_F(RoutineTest, AWaiterWakesWhenTheOtherIsStopped) {
  const RoutineHandle handle = host->Start(host->CountCo());
  other->Start(Note(handle.operator co_await(), &noted));
  RunFrames();
  host->node().Hide();
  // A hidden node takes no new routine, so the count stays at two.
  EXPECT_FALSE(host->Start(host->CountCo()));
  RunFrames();
  EXPECT_THAT(*counted, ElementsAre(0, 1));
  EXPECT_THAT(noted, ElementsAre(2));
}

TEST_F(RoutineTest, AMemberRoutineIsNotResumedAfterItsComponentIsGone) {
  other->Start(Both(host->CountCo(), Note(NextFrame(), &noted)));
  host->node().Destroy();
  RunFrames(5);
  // The destroyed node lasts through frame 1, hence the second step. In frame 2 the outer routine
  // moves on, and its own wait ends in frame 3.
  EXPECT_THAT(*counted, ElementsAre(0, 1));
  EXPECT_THAT(noted, ElementsAre(3));
}

TEST_F(RoutineTest, ADelayedDestroyEndsInTheFrameInWhichItsNodeGoesSooner) {
  host->node().DestroyAfter(10);
  const auto running = [] { return World::Use<Scheduler>().RunningHosts().size(); };
  ASSERT_EQ(running(), 1);
  host->node().Destroy();
  RunFrames();
  EXPECT_FALSE(host);
  EXPECT_EQ(running(), 0);
}

TEST_F(RoutineTest, AFailureEndsTheOuterRoutineToo) {
  host->Start(Both(host->CountCo([] { throw std::runtime_error("on purpose"); }), Note(NextFrame(), &noted)));
  RunFrames(5);
  EXPECT_TRUE(noted.empty());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("on purpose")));
}

TEST_F(TweenTest, RunsOnAHiddenNodeFromWhereItsDelayFindsIt) {
  Node& node = host->node();
  node.Hide();
  Tween::Move(node, Tween::X, 10, 1).Delayed(0.5f).Then([&] { noted.push_back(Time::Frame()); });
  Tween::Turn(node, {0, 540, 0}, 3);
  node.SetPosition({2, 7, 0});
  RunSeconds(1);
  // The delay ends at x = 2, not at the 0 where the tween was made; halfway from there to 10 is 6.
  // The turn has done 540 / 3 = 180 degrees.
  EXPECT_LT(Distance(node.position(), {6, 7, 0}), 1e-3);
  EXPECT_NEAR(node.angles().y, 180, 0.1);
  RunSeconds(1);
  EXPECT_EQ(node.position().x, 10);
  // 0.5 seconds of delay and 1 of movement are 90 frames.
  EXPECT_THAT(noted, ElementsAre(90));
}

TEST_F(TweenTest, PingPongComesBack) {
  float value = 0;
  const Tween tween = Tween::Value(host->node(), 1, 3, 0.5f, [&](float now) { value = now; }).PingPong(1);
  RunSeconds(0.75f);
  EXPECT_NEAR(value, 2, 1e-3);
  RunSeconds(0.25f);
  EXPECT_EQ(value, 1);
  EXPECT_FALSE(tween.IsRunning());
}

TEST_F(TweenTest, CancellingOrLosingTheNodeSkipsTheCompletion) {
  const auto note = [&] { noted.push_back(Time::Frame()); };
  Tween::After(other->node(), 0.1f, note).Cancel();
  Tween::After(host->node(), 0.1f, note);
  host->node().Destroy();
  // Made before the one below, which is due in the same frame and must still be cancelled.
  Tween::After(other->node(), 0.2f, [] { Tween::CancelAll(); });
  Tween::After(other->node(), 0.2f, note);
  RunSeconds(1);
  EXPECT_TRUE(noted.empty());
}

TEST_F(TweenTest, AFailingOneEndsAloneAndIsLoggedOnce) {
  Tween::Value(host->node(), 0, 1, 1, [](float) { throw std::runtime_error("on purpose"); });
  Tween::Scale(host->node(), Vec3(2), 0.1f);
  RunSeconds(0.1f);
  EXPECT_EQ(host->node().localScale(), Vec3(2));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("on purpose")));
}

TEST(Easing, EveryCurveJoinsItsEnds) {
  for (const Ease ease : EnumValues<Ease>()) {
    // Just inside the ends, where a curve that treats exactly 0 and 1 apart cannot hide a jump.
    EXPECT_NEAR(Eased(ease, 1e-5f), 0, 0.01) << EnumName(ease);
    EXPECT_NEAR(Eased(ease, 1 - 1e-5f), 1, 0.01) << EnumName(ease);
  }
  EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
}
