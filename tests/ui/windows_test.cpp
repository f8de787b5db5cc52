/*
 * Checks how windows stack, which of them the back key closes, and how tabs and reward rows are
 * rearranged. The lobby node is the shared parent: Open adds a popup to it, Back presses Escape,
 * and Shown lists its visible children so that a test can compare their order. The dimmer and the
 * tutorial runner are static, so they are set up before the key is pressed.
 */
#include "engine/services/device.hpp"
#include "engine/ui/image.hpp"
#include "tests/support/game_test.hpp"
#include "ui/tutorial_runner.hpp"
#include "ui/widgets/get_reward_window.hpp"
#include "ui/widgets/looks.hpp"
#include "ui/windows/vyr_window.hpp"

namespace {

using Definition::Mode;
using testing::ElementsAre;

class Windows : public GameTest {
 protected:
  // The lobby's initializer runs before this body, so it can already be the dimmer's parent. The
  // dimmer starts hidden and stays out of Shown until a popup needs it.
  Windows() {
    context().mode = Mode::MainScene;
    GlobalMethod::bgBlack = Node::Create("Dimmer", lobby);
    GlobalMethod::bgBlack->Hide();
  }

  Ref<Node> Open(const std::string& name) {
    const Ref<Node> window = Node::Create(name, lobby);
    window->Add<PopupWindow>();
    RunSeconds(0.3f);
    return window;
  }

  // The pause lets the window finish closing before the test looks at it or presses again.
  void Back() {
    PressKey(Key::Escape);
    RunSeconds(0.3f);
  }

  // From back to front.
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    for (const Ref<Node>& child : lobby->Children()) {
      if (child->IsShown()) names.push_back(child->name);
    }
    return names;
  }

  Ref<Node> lobby = Node::Create("Lobby");
};

TEST_F(Windows, TheBackKeyClosesTheNewestThenTheNextAndThenAsksToQuit) {
  Open("Mail");
  Open("Letter");
  // The dimmer moves to just below the newest window, so Mail falls behind it. Once Letter closes,
  // it goes back below Mail.
  EXPECT_THAT(Shown(), ElementsAre("Mail", "Dimmer", "Letter"));

  Back();
  EXPECT_THAT(Shown(), ElementsAre("Dimmer", "Mail"));
  Back();
  EXPECT_THAT(Shown(), ElementsAre());
  EXPECT_EQ(DialogText(), "");

  Back();
  EXPECT_EQ(DialogText(), "Are you sure you want to quit the game?");
  EXPECT_FALSE(Application::IsQuitting());
  ConfirmBox::instance->MessageYes();
  EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(Windows, StaleEntriesDoNotUseUpTheBackKey) {
  const Ref<Node> plain = Node::Create("Plain"), hidden = Node::Create("Hidden"), gone = Node::Create("Gone");
  // The last one registered is asked first, so the hidden and the destroyed window both lie ahead
  // of the plain one. A single press has to pass over them and still close it.
  for (const Ref<Node>& window : {plain, hidden, gone}) GlobalMethod::RegisterMoveBack(*window);
  hidden->Hide();
  gone->Destroy();
  RunFrames();

  Back();
  EXPECT_FALSE(plain->IsShown());
  EXPECT_EQ(DialogText(), "");
}

// The handler notes the mode at the time of the request, so the list tells which modes asked for a
// menu. The other three answer the key with nothing.
TEST_F(Windows, WithNothingToCloseOnlyBattlesOpenTheirMenu) {
  std::vector<Mode> opened;
  const Subscription menu = GlobalMethod::ingameMenuWanted.Connect([&] { opened.push_back(context().mode); });
  for (const Mode mode : {Mode::None, Mode::Stage, Mode::Defender, Mode::GuildDungeon, Mode::GuildWar}) {
    context().mode = mode;
    Back();
  }
  EXPECT_THAT(opened, ElementsAre(Mode::Stage, Mode::GuildWar));
}

// The tutorial reads its lines with the back key and keeps the screen that it points at; its battles close what is
// open but offer no menu; anywhere else the key does what it always does.
TEST_F(Windows, TheTutorialTakesTheBackKeyOnlyWhereItMust) {
  // The flags answer the runner's questions, and currentIndex counts how often the key was spent
  // on reading a line.
  struct Talker : TutorialRunner {
    bool IsDodge(int64_t, float) const override { return false; }
    bool IsActiveDialogWindow() const override { return talks; }
    void MessageReadDialogue() override { ++currentIndex; }
    bool IsInOwnBattle() const override { return ownBattle; }
    bool HoldsTheScreen() const override { return holds; }
    bool talks = false, ownBattle = false, holds = false;
  };
  struct Case {
    bool talks, ownBattle, holds;
    int reads;
    bool windowCloses;
    int menus;  // asked for by a second press, with the window closed or not
  };
  // Talking takes both presses, and holding the screen swallows them. Otherwise the first press
  // closes the window, and the second asks for the menu unless the tutorial is in its own battle.
  const Case cases[] = {
      {true, true, false, 2, false, 0},  {false, true, true, 0, false, 0},  {false, true, false, 0, true, 0},
      {true, false, false, 2, false, 0}, {false, false, true, 0, false, 0}, {false, false, false, 0, true, 1},
  };
  int menus = 0;
  const Subscription menu = GlobalMethod::ingameMenuWanted.Connect([&] { ++menus; });
  context().mode = Mode::Stage;
  for (const Case& test : cases) {
    const auto talker = Node::Create("Tutorial")->Add<Talker>();
    talker->talks = test.talks;
    talker->ownBattle = test.ownBattle;
    talker->holds = test.holds;
    TutorialRunner::instance = talker;
    const Ref<Node> window = Open("Mail");
    menus = 0;
    Back();
    Back();
    EXPECT_EQ(talker->currentIndex, test.reads);
    EXPECT_EQ(window->IsShown(), !test.windowCloses);
    EXPECT_EQ(menus, test.menus);
    // In four of the cases the window is still open; left so, it could take the key in the next
    // round.
    window->Hide();
    talker->node().Destroy();
    RunFrames(1);
  }
}

TEST_F(Windows, TheActiveTabStandsJustAboveItsList) {
  const Ref<Node> first = Node::Create("First", lobby), second = Node::Create("Second", lobby);
  const Ref<Node> list = Node::Create("List", lobby);
  Node::Create("Button", lobby);
  // Empty for the first change, which has no earlier tab to put back. The second change finds
  // First in it and moves that below the list.
  Ref<Node> active;

  GlobalMethod::ChangeTab(*first, active, *list);
  EXPECT_THAT(Shown(), ElementsAre("Second", "List", "First", "Button"));
  GlobalMethod::ChangeTab(*second, active, *list);
  EXPECT_THAT(Shown(), ElementsAre("First", "List", "Second", "Button"));
}

TEST_F(Windows, ASecondRewardReplacesTheRowsOfTheFirst) {
  using enum Definition::RewardType;
  const auto window = Instantiate(Template{"GetRewardWindow"}, lobby)->Get<GetRewardWindow>();
  // The first list is the longer one, so a third row left over from it would show up in the
  // comparison.
  window->ShowUI("First", {{Stamina, 0, 0, 5}, {Stamina, 0, 0, 6}, {Stamina, 0, 0, 7}});
  window->ShowUI("Second", {{Gold, 0, 0, 1234}, {Crystal, 0, 0, 1}});

  std::vector<std::string> rows;
  for (const auto& box : window->node().GetAllBelow<GeneralItemBox>()) {
    rows.push_back(box->Name->text() + " " + box->Count->text());
  }
  // A count of 1 is not written, which leaves just the name and the joining space for the crystal.
  EXPECT_THAT(rows, ElementsAre("Gold 1,234", "Crystal "));
}

}  // namespace
