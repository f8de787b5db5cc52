/*
 * Checks trigger contacts, ray casts, path finding and walking agents against small scenes whose
 * sizes give answers that can be worked out by hand. Each fixture builds its scene in member
 * initialisers, which run in the order of declaration, so root must stay above the members that
 * look things up in it. A test then writes a position, size or destination and runs frames, since
 * contacts are told and agents moved there, while ray casts, samples and paths answer at once.
 */
#include "engine/navigation/nav_agent.hpp"
#include "engine/navigation/navigation.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "tests/support/world_test.hpp"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Logs the name of each node whose entry it is told of. whenTouched runs after the name is logged,
// which lets a test change the world while other entries still wait to be told.
struct Feeler : Component, TriggerListener {
  void OnTriggerEnter(Collider& other) override {
    felt.push_back(other.node().name);
    if (whenTouched) whenTouched();
  }
  std::vector<std::string> Take() { return std::exchange(felt, {}); }

  std::vector<std::string> felt;
  std::function<void()> whenTouched;
};

class PhysicsTest : public WorldTest {
 protected:
  // Only this pair of layers is let touch here. ghost is on neither, so feeler is not told of it,
  // though a ray without a mask hits it.
  PhysicsTest() { Physics::LetTouch(Layer("Shot"), LayerMask::Of({"Body"})); }

  Ref<Node> root = Make(R"(
    <node name='shot' layer='Shot' pos='-5 0 0'><SphereCollider/></node>
    <node name='ball' layer='Body'><SphereCollider radius='1'/></node>
    <node name='plank' layer='Body' pos='10 0 0' rot='0 45 0'><BoxCollider size='1 1 8'/></node>
    <node name='ghost' pos='-2 0 0'><BoxCollider/></node>)");
  Ref<Node> shot = root->Find("shot");
  Ref<Feeler> feeler = shot->Add<Feeler>();
};

class NavigationTest : public WorldTest {
 protected:
  // The ground spans x from -20 to 20 and z from -10 to 10. rock covers x from -1 to 1 and z from
  // -4 to 4, so the straight way from walker to x = 10 is blocked and a path has to pass beyond z
  // = 4 or -4.
  Ref<Node> root = Make(R"(<NavGround size='40 20'/>
    <node name='rock'><NavObstacle size='2 8'/></node>
    <node name='walker' pos='-10 0 0'><NavAgent speed='6'/></node>)");
  Ref<Node> walker = root->Find("walker");
  Ref<NavAgent> agent = walker->Get<NavAgent>();
};

}  // namespace

TEST_F(PhysicsTest, AnEntryIsReportedOnceToBothSidesOfLayersThatTouch) {
  const auto ball = root->Find("ball")->Add<Feeler>();
  shot->SetPosition({-1.4f, 0, 0});
  RunFrames(3);
  EXPECT_THAT(feeler->Take(), ElementsAre("ball"));
  EXPECT_THAT(ball->Take(), ElementsAre("shot"));

  // Hiding ends the contact, so showing the shot in the same place counts as a new entry.
  shot->Hide();
  shot->Show();
  RunFrames();
  EXPECT_THAT(feeler->Take(), ElementsAre("ball"));
}

TEST_F(PhysicsTest, ATurnedBoxIsNoLargerThanItLooks) {
  for (const bool asBox : {false, true}) {
    if (asBox) {
      shot->Get<SphereCollider>()->Remove();
      shot->Add<BoxCollider>();
    }
    // plank is 8 long and turned by 45 degrees, so its upright bounds reach about 3.2 from its
    // centre along x and z. This point, 2 and -2 off the centre, lies within those bounds but 2.8
    // off the plank's long axis. The next one, 2 and 2 off, lies on that axis, 2.8 from the centre
    // and within its half length of 4.
    shot->SetPosition({12, 0, -2});
    RunFrames();
    EXPECT_THAT(feeler->Take(), IsEmpty());
    shot->SetPosition({12, 0, 2});
    RunFrames();
    EXPECT_THAT(feeler->Take(), ElementsAre("plank"));
  }
}

TEST_F(PhysicsTest, PendingEntriesOfADestroyedColliderAreDropped) {
  const auto ball = root->Find("ball")->Add<Feeler>(), plank = root->Find("plank")->Add<Feeler>();
  feeler->whenTouched = [&] { shot->Destroy(); };
  // The sphere now reaches ball, 5 away, and plank, 15 away, in one frame. feeler is told first
  // and destroys the shot: ball still hears its side of that entry, while the one with plank is
  // dropped.
  shot->Get<SphereCollider>()->radius = 30;
  RunFrames();
  EXPECT_THAT(ball->felt, ElementsAre("shot"));
  EXPECT_THAT(plank->felt, IsEmpty());
}

TEST_F(PhysicsTest, AColliderReusedWithinTheFrameLeavesItsPendingEntriesBehind) {
  const auto ball = root->Find("ball")->Add<Feeler>(), plank = root->Find("plank")->Add<Feeler>();
  feeler->whenTouched = [&] {
    shot->Hide();
    // So far up that a radius of 30 touches nothing, so an entry that plank got could only be the
    // stale one.
    shot->SetPosition({0, 100, 0});
    shot->Show();
  };
  shot->Get<SphereCollider>()->radius = 30;
  RunFrames(2);
  EXPECT_THAT(ball->felt, ElementsAre("shot"));
  EXPECT_THAT(plank->felt, IsEmpty());
}

TEST_F(PhysicsTest, ARayHitsTheNearestColliderThatItDoesNotStartIn) {
  const Ray ray{shot->position(), {2, 0, 0}};
  EXPECT_EQ(Physics::CastRay(ray)->collider->node().name, "ghost");
  // From x = -5 to the ball's near side at -1 is 4, although the direction is 2 long: distances
  // are in world units, not in multiples of the direction.
  EXPECT_FLOAT_EQ(Physics::CastRay(ray, 100, LayerMask::Of({"Body"}))->distance, 4);
  EXPECT_FALSE(Physics::CastRay(ray, 2));
  // The ray starts inside ball, which is passed over. It meets plank's side at 45 degrees, so the
  // half width of 0.5 becomes 0.5 / cos 45, about 0.707, along x.
  EXPECT_NEAR(Physics::CastRay({{0, 0, 0}, {1, 0, 0}})->point.x, 10 - std::sqrt(0.5), 1e-4);
}

TEST_F(NavigationTest, SamplesAndPaths) {
  const Vec3 here = walker->position();
  EXPECT_LT(Distance(Navigation::Sample(here, 0).value(), here), 1e-4);
  EXPECT_FALSE(Navigation::Sample({0, 0, 0}, 0.5f));
  EXPECT_TRUE(Navigation::Sample({0, 0, 0}, 3));

  // Starts with a stray point to show that FindPath replaces what the vector held.
  std::vector<Vec3> corners{{1, 2, 3}};
  ASSERT_TRUE(Navigation::FindPath(here, {10, 0, 0}, corners));
  ASSERT_GT(corners.size(), 2u);
  EXPECT_LT(Distance(corners.front(), here), 1e-4);
  EXPECT_LT(Distance(corners.back(), {10, 0, 0}), 1e-4);
  EXPECT_GT(std::abs(corners[1].z), 4);

  // Off the mesh, and on a mesh of its own that no way reaches.
  Make("<node pos='100 0 0'><NavGround size='10 10'/></node>");
  EXPECT_TRUE(Navigation::Sample({100, 0, 0}, 0));
  for (const Vec3& end : {Vec3(50, 0, 0), Vec3(100, 0, 0)}) {
    EXPECT_FALSE(Navigation::FindPath(here, end, corners));
    EXPECT_THAT(corners, IsEmpty());
  }

  root->Find("rock")->Hide();
  EXPECT_TRUE(Navigation::Sample({0, 0, 0}, 0));
  ASSERT_TRUE(Navigation::FindPath(here, {10, 0, 0}, corners));
  EXPECT_EQ(corners.size(), 2u);
}

TEST_F(NavigationTest, AnAgentWalksRoundAnObstacleAtItsSpeedWithoutTurning) {
  agent->SetDestination({10, 0, 0});
  EXPECT_LT(Distance(agent->destination(), {10, 0, 0}), 1e-4);
  RunSeconds(0.5f);
  EXPECT_NEAR(Distance(walker->position(), {-10, 0, 0}), 3, 0.01);

  // A speed of 0 only pauses the agent: its destination stays, and giving the speed back is enough
  // to go on.
  agent->speed = 0;
  const Vec3 paused = walker->position();
  RunFrames(5);
  EXPECT_LT(Distance(walker->position(), paused), 1e-4);

  agent->speed = 6;
  EXPECT_TRUE(RunUntil([&] { return std::abs(walker->position().z) > 4; }));
  EXPECT_TRUE(RunUntil([&] { return Distance(walker->position(), {10, 0, 0}) < 0.02f; }, 2.5f));
  EXPECT_EQ(walker->rotation(), noRotation);
}

TEST_F(NavigationTest, AgentsPassEachOther) {
  agent->Warp({-10, 0, 7});
  const auto other = walker->Copy({10, 0, 7}, noRotation);
  agent->SetDestination({10, 0, 7});
  other->Get<NavAgent>()->SetDestination({-10, 0, 7});
  EXPECT_TRUE(RunUntil([&] { return walker->position().x > 9.9f && other->position().x < -9.9f; }, 5));
}

TEST_F(NavigationTest, AWrittenPositionStaysOnTheMeshUnlessTheAgentLetsGo) {
  for (int frame = 0; frame < 100; ++frame) {
    // In all 50 units to the left, which would end at x = -60 if the mesh did not hold the walker
    // short of its edge at -20.
    walker->Move({-0.5f, 0, 0});
    RunFrames();
  }
  EXPECT_NEAR(walker->position().x, -19.5, 0.3);

  agent->movesNode = false;
  walker->SetPosition({-25, 3, 0});
  RunFrames();
  EXPECT_EQ(walker->position(), Vec3(-25, 3, 0));
}
