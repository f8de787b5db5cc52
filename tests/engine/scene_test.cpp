/*
 * Builds small node trees from XML text and checks what the engine does to them over their life:
 * hook order, destruction, paths, copies, reparenting and scene loading. Witness components append
 * the hooks they get to the shared vector hooks, which the fixture clears before a test. TakeHooks
 * hands the entries over and empties it, so an expectation sees only what came since the last
 * take. Start and frame hooks come out of RunFrames, not of Make or Show, so where it stands
 * between steps decides what a test sees.
 */
#include "engine/reflect/register.hpp"
#include "tests/support/world_test.hpp"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

std::vector<std::string> hooks;

class Witness : public Component {
 public:
  VYR_COMPONENT(Witness, Component, friendNode, failIn, MessageDie);

  void MessageDie() { node().Destroy(); }

  Ref<Node> friendNode;
  std::string failIn;
  std::function<void()> whenShown;

 private:
  void Note(const std::string& hook) const {
    // The entry goes in before the throw, so a hook that fails still shows in the log.
    hooks.push_back(node().name + "." + hook);
    if (hook == failIn) throw std::runtime_error("on purpose");
  }
  void OnAttach() override { Note("attach"); }
  void OnCreate() override { Note("create"); }
  void OnShow() override {
    Note("show");
    if (whenShown) whenShown();
  }
  void OnStart() override { Note("start"); }
  void OnFrame() override { Note("frame"); }
  void OnHide() override { Note("hide"); }
  void OnDestroy() override { Note("destroy"); }
};

class SceneTest : public WorldTest {
 protected:
  SceneTest() {
    RegisterComponent<Witness>();
    hooks.clear();
  }
  static std::vector<std::string> TakeHooks() { return std::exchange(hooks, {}); }
};

}  // namespace

TEST_F(SceneTest, HooksFollowShowingAndHiding) {
  const auto root = Make("<node name='a'><Witness/><node name='b' hidden='true'><Witness/></node></node>");
  EXPECT_THAT(TakeHooks(), ElementsAre("a.attach", "b.attach", "a.create", "a.show"));

  root->Find("a/b")->Show();
  // The second Show finds b shown already and must add nothing: one b.create and one b.show are
  // expected.
  root->Find("a/b")->Show();
  RunFrames();
  EXPECT_THAT(TakeHooks(), ElementsAre("b.create", "b.show", "a.start", "b.start", "a.frame", "b.frame"));

  root->Hide();
  RunFrames();
  root->Show();
  RunFrames();
  // Two frames ran, yet one frame entry per node is expected, as the first ran while both were
  // hidden. Start does not come again with a second showing.
  EXPECT_THAT(TakeHooks(), ElementsAre("a.hide", "b.hide", "a.show", "b.show", "a.frame", "b.frame"));
}

TEST_F(SceneTest, AHookThatHidesItsNodeSparesTheChildrenTheirHooks) {
  const auto a = Make("<node name='a' hidden='true'><Witness/><node name='b'><Witness/></node></node>")->Find("a");
  a->Get<Witness>()->whenShown = [a] { a->Hide(); };
  TakeHooks();
  a->Show();
  // a hides itself before its children are reached, so b gets neither create nor show, and no hide
  // either.
  EXPECT_THAT(TakeHooks(), ElementsAre("a.create", "a.show", "a.hide"));
}

TEST_F(SceneTest, AHandlerMayDestroyItsOwnNode) {
  const auto root = Make("<node name='a'><Witness/></node>");
  const auto witness = root->Find<Witness>("a");
  EXPECT_TRUE(witness->node().Send("MessageDie"));
  // Until a frame has run the reference still holds, though no path leads to the node any more.
  EXPECT_TRUE(witness);
  EXPECT_FALSE(root->Find("a"));
  EXPECT_FALSE(World::Find("a"));
  EXPECT_THAT(root->Children(), IsEmpty());

  RunFrames();
  EXPECT_FALSE(witness);
  EXPECT_THROW(witness->node(), std::logic_error);
  EXPECT_THAT(std::vector(hooks.end() - 2, hooks.end()), ElementsAre("a.hide", "a.destroy"));
}

TEST_F(SceneTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
  Make("<node name='a'><Witness failIn='frame'/></node><node name='b'><Witness/></node>");
  RunFrames();
  EXPECT_EQ(hooks.back(), "b.frame");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("/a failed: on purpose")));
}

TEST_F(SceneTest, ASubscriptionEndsWithItsComponent) {
  Signal<int> signal;
  int heard = 0;
  const auto witness = Make("<node name='a' hidden='true'><Witness/></node>")->Find<Witness>("a");
  witness->Listen(signal, [&](int value) { heard += value; });
  signal.Raise(1);
  witness->Remove();
  RunFrames();
  // Had the subscription outlived the witness, heard would be 11.
  signal.Raise(10);
  EXPECT_EQ(heard, 1);
}

TEST_F(SceneTest, PathsSeeHiddenNodesAndSkipNamelessOnes) {
  const auto root = Make("<node><node name='a' hidden='true'><node><node name='b'/></node></node></node>");
  const auto b = root->Find("a/b/");
  ASSERT_TRUE(b);
  // Two steps up cross four levels, as the nameless nodes between b, a and root do not count.
  EXPECT_EQ(b->Find("../.."), root);
  EXPECT_FALSE(root->Find("b"));
  EXPECT_FALSE(World::Find("b"));
  root->Find("a")->Show();
  EXPECT_EQ(World::Find("a/b"), b);
}

TEST_F(SceneTest, ACopyOfALiveNodeRemapsOnlyTheReferencesInsideIt) {
  const auto root = Make(R"(<node name='outside'/>
    <node name='a' hidden='true'><Witness/><node name='b'><Witness friendNode='outside'/></node></node>)");
  // This reference points inside the copied tree and must lead to the copy's own b, while the one
  // to outside must stay as it is.
  root->Find<Witness>("a")->friendNode = root->Find("a/b");

  const auto copy = root->Find("a")->Copy(root);
  EXPECT_FALSE(copy->IsSelfShown());
  EXPECT_EQ(copy->Get<Witness>()->friendNode, copy->Find("b"));
  EXPECT_NE(copy->Find("b"), root->Find("a/b"));
  EXPECT_EQ(copy->Find<Witness>("b")->friendNode, root->Find("outside"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldTransform) {
  const auto root =
      Make("<node name='a' pos='1 2 3' rot='0 90 0' scale='2'/><node name='b' pos='5 2 3' rot='10 20 30'/>");
  const auto a = root->Find("a"), b = root->Find("b");
  EXPECT_LT(Distance(a->forward(), {1, 0, 0}), 1e-5);

  b->SetParent(a);
  // b stood 4 along x from a, which is a's forward after the turn of 90, and a's scale of 2 halves
  // that: local z is 2.
  EXPECT_LT(Distance(b->localPosition(), {0, 0, 2}), 1e-5);
  EXPECT_LT(Distance(b->angles(), {10, 20, 30}), 1e-3);
  a->Move({0, 1, 0});
  EXPECT_LT(Distance(b->position(), {5, 3, 3}), 1e-5);
  EXPECT_THROW(a->SetParent(b), std::logic_error);
}

TEST_F(SceneTest, LoadingASceneSparesKeptNodes) {
  Mount("<scene name='Next'><node name='a'><Witness/></node><node name='b'><Witness/></node></scene>");
  const auto kept = Node::Create("kept"), passing = Node::Create("passing");
  kept->KeepAcrossScenes();
  World::LoadScene({"Next"});
  RunFrames();
  EXPECT_TRUE(kept);
  EXPECT_FALSE(passing);
  EXPECT_FALSE(World::Find("a")->parent());
  // No start or frame entry: the scene came in during RunFrames, after those hooks had their turn.
  EXPECT_THAT(hooks, ElementsAre("a.attach", "b.attach", "a.create", "a.show", "b.create", "b.show"));
}
