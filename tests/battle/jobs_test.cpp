/*
 * Checks the roster's coroutine jobs and its object pool by running frames and watching what
 * follows. A job's routine counts one step before its pause and one after, and a subscription
 * records whether its ending was a kill, so the two together tell how far it got. The pool is
 * built from markup with a single item that sends itself back after a second.
 */
#include "battle/roster/components.hpp"
#include "battle/roster/jobs/job.hpp"
#include "battle/roster/jobs/object_pool.hpp"
#include "content/global_propertie.hpp"
#include "tests/support/world_test.hpp"

using testing::ElementsAre;

namespace {

class JobTest : public WorldTest {
 protected:
  Job Watched(float pause, bool startNow = true) {
    const Job job(CountSteps(pause), startNow);
    // The subscription is kept in one member, so watching a second job lets go of the first.
    watching = job.onComplete().Connect([this](bool killed) { endings.push_back(killed); });
    return job;
  }

  Routine CountSteps(float pause) {
    ++steps;
    co_await Seconds(pause);
    ++steps;
  }

  int steps = 0;
  std::vector<bool> endings;
  Subscription watching;
};

TEST_F(JobTest, StepsFromTheNextFrameAndCompletesOnce) {
  const Job job = Watched(0);
  EXPECT_EQ(steps, 0);
  RunFrames();
  EXPECT_EQ(steps, 1);
  RunFrames();
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(job.running());
  // Killing a finished job must not report a second ending.
  job.Kill();
  RunFrames(3);
  EXPECT_THAT(endings, ElementsAre(false));
}

TEST_F(JobTest, AKilledJobSitsOutItsWait) {
  const Job job = Watched(2);
  RunSeconds(1);
  job.Kill();
  // The kill does not cut the wait short: the ending comes when the two seconds are up, and the
  // second step never runs.
  RunSeconds(0.9f);
  EXPECT_TRUE(endings.empty());
  RunSeconds(0.2f);
  EXPECT_THAT(endings, ElementsAre(true));
  EXPECT_EQ(steps, 1);
}

TEST_F(JobTest, WaitsToBeStartedAndEndsWithItsScene) {
  const Job job = Watched(1, false);
  RunFrames(3);
  EXPECT_EQ(steps, 0);
  job.Start();
  RunFrames(3);
  Mount("<scene name='Next'/>");
  World::LoadScene(Scene{"Next"});
  RunSeconds(2);
  EXPECT_EQ(steps, 1);
  // Loading a scene drops the job without an ending, killed or otherwise.
  EXPECT_TRUE(endings.empty());

  const RoutineHandle waiter = CoroutineManager::instance().Start(Watched(0, false).StartAsCoroutine());
  EXPECT_TRUE(waiter);
  RunFrames(4);
  EXPECT_FALSE(waiter);
  // One step from the dropped job and two from this one.
  EXPECT_EQ(steps, 3);
}

class PoolTest : public WorldTest {
 protected:
  PoolTest() {
    RegisterRosterComponents();
    Mount("<template name='Puff'><ObjectPush poolObjectName='Puffs' delayTime='1'/></template>");
    pool = Make("<ObjectPool><objectPool poolItemName='Puffs' prefab='Puff' poolCount='1'/></ObjectPool>")
               ->Get<ObjectPool>();
  }

  Ref<ObjectPool> pool;
};

TEST_F(PoolTest, GrowsWhenEmptyAndHandsOutTheOldestFirst) {
  const Ref<Node> first = pool->PopFromPool("Puffs");
  const Ref<Node> second = pool->PopFromPool("Puffs");
  EXPECT_TRUE(second->IsShown());
  EXPECT_EQ(second->name, "Puffs");
  pool->PushToPool("Puffs", second);
  pool->PushToPool("Puffs", first);
  EXPECT_EQ(second->parent(), &pool->node());
  // Second was pushed back before first, so it comes out first.
  EXPECT_EQ(pool->PopFromPool("Puffs"), second);
  EXPECT_EQ(pool->PopFromPool("Puffs"), first);
  // Names are matched by case, and an unknown one gives nothing.
  EXPECT_FALSE(pool->PopFromPool("puffs"));
}

TEST_F(PoolTest, AMemberReturnsByItselfButNotInTheLobby) {
  const Ref<Node> puff = pool->PopFromPool("Puffs");
  RunSeconds(1.1f);
  EXPECT_FALSE(puff->IsShown());

  // In this mode the member stays out after its delay.
  Node::Create("Context")->Add<GlobalPropertie>()->mode = Definition::Mode::MainScene;
  EXPECT_EQ(pool->PopFromPool("Puffs"), puff);
  RunSeconds(1.1f);
  EXPECT_TRUE(puff->IsShown());
}

}  // namespace
