/*
 * Opens the shared dialogs and presses keys as a player would, then checks which answers reach the
 * callbacks. The boxes are single instances that are opened again and again, so the tests look
 * mainly at what an earlier opening leaves behind for the next.
 */
#include "tests/support/game_test.hpp"
#include "ui/dialogs/input_box.hpp"
#include "ui/dialogs/temp_confirm_box.hpp"

namespace {

using testing::ElementsAre;

class Dialogs : public GameTest {
 protected:
  Dialogs() { context().mode = Definition::Mode::Defender; }

  void Ask(BtnType type) {
    ConfirmBox::instance->Init([this](QueryType answer) { answers.push_back(answer); }, type, "Title", "Text");
  }

  std::vector<QueryType> answers;
};

TEST_F(Dialogs, TheBackKeyFollowsTheCurrentButtons) {
  Ask(BtnType::Confirm);
  PressKey(Key::Escape);
  // This box is replaced before it is answered. Three openings thus give two answers, and the
  // replaced one must leave no entry on the closer stack.
  Ask(BtnType::Confirm);
  Ask(BtnType::YesOrNo);
  PressKey(Key::Escape);

  EXPECT_THAT(answers, ElementsAre(QueryType::Yes, QueryType::No));
  EXPECT_EQ(GlobalMethod::instance->uICloserStack.Count(), 0);
}

TEST_F(Dialogs, ABoxThatItsCallbackReopensStillHearsTheBackKey) {
  // The callback opens the same box again while the first answer is still being handled; closing
  // must not undo that.
  ConfirmBox::Notify("First", [this] { Ask(BtnType::YesOrNo); });
  PressKey(Key::Escape);
  EXPECT_EQ(DialogText(), "Text");

  PressKey(Key::Escape);
  EXPECT_EQ(DialogText(), "");
  EXPECT_THAT(answers, ElementsAre(QueryType::No));
}

TEST_F(Dialogs, ThePromptReportsOnlyWhatIsConfirmed) {
  std::vector<std::string> typed;
  const auto prompt = [&] {
    InputBox::instance->Init([&](const std::string& text) { typed.push_back(text); }, "", "");
  };

  prompt();
  Input::Inject::Text("dropped");
  RunFrames();
  PressKey(Key::Escape);
  EXPECT_FALSE(InputBox::instance->node().IsShown());

  prompt();
  Input::Inject::Text("kept");
  RunFrames();
  PressKey(Key::Enter);
  // The text typed before Escape neither reaches the callback nor turns up in the second prompt.
  EXPECT_THAT(typed, ElementsAre("kept"));
}

TEST_F(Dialogs, TheBuiltInBoxIsMadeOnce) {
  // Holds as long as nothing earlier in the same process has made the box.
  EXPECT_FALSE(TempConfirmBox::IsInit());
  EXPECT_EQ(TempConfirmBox::instance(), TempConfirmBox::instance());
  EXPECT_TRUE(TempConfirmBox::IsInit());
}

}  // namespace
