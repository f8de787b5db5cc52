// The engine's parts together: a themed window over a map on which figures walk.
#include "engine/navigation/nav_agent.hpp"
#include "engine/platform/display.hpp"
#include "tests/support/world_test.hpp"

namespace {

// Joins the theme and parts folders with the showcase's own into one library, so the tests load
// the same theme and parts that lie under assets.
class ShowcaseTest : public WorldTest {
 protected:
  ShowcaseTest() {
    const auto content = std::make_shared<AssetLibrary>();
    for (const char* folder : {"assets/theme", "assets/parts", "tests/engine/showcase"}) content->AddFolder(folder);
    Assets::Mount(content);
  }

  // Made before the constructor's body runs, so the display exists when the assets are mounted.
  Display display{{.offscreen = true}};
};

TEST_F(ShowcaseTest, FiguresWalkRoundAnObstacleUnderAWindowInFewDrawCalls) {
  World::LoadScene({"Showcase"});
  RunFrames();
  Instantiate(Template{"ShowcaseWindow"})->Show();
  const Ref<Node> knight = World::Find("Knight"), boulder = World::Find("Boulder");
  const Vec3 goal(-1.8f, 0, 0);
  knight->Get<NavAgent>()->SetDestination(goal);
  World::Find("Wolf")->Get<NavAgent>()->SetDestination({-4, 0, -2});

  EXPECT_TRUE(RunUntil([&] {
    // Checked each time the condition is asked, so a path that cuts through the boulder fails even
    // if the knight arrives.
    EXPECT_GT(FlatDistance(knight->position(), boulder->position()), 1);
    return FlatDistance(knight->position(), goal) < 0.2f;
  }));

  display.Screenshot().SavePng(testing::TempDir() + "showcase.png");
  EXPECT_LT(display.DrawCalls(), 60);
}

TEST_F(ShowcaseTest, EveryRigAndEffectCanBeDrawn) {
  World::LoadScene({"Showcase"});
  RunFrames();
  for (const std::string name : {"Knight", "Archer", "Wizard", "Guard", "Goblin", "Skeleton", "Demon", "Golem",
                                 "Spirit", "Wolf", "Slime", "Battle"}) {
    Instantiate(Template{"Show" + name});
  }
  RunSeconds(0.2f);
  display.Draw();
  // The lower bound fails if many of the twelve templates load but draw nothing; the upper one
  // limits what they cost together.
  EXPECT_THAT(display.DrawCalls(), testing::AllOf(testing::Gt(40), testing::Lt(150)));
}

}  // namespace
