/*
 * Checks text from shaping to typing. The RichText tests shape strings directly and compare the
 * glyphs and row breaks through Drawn. The UiText and UiTyping tests go through nodes: labels that
 * shrink or translate, and a field that is tapped for focus and then fed injected text and keys.
 */
#include <utf8cpp/utf8.h>

#include "engine/ui/text_input.hpp"
#include "tests/engine/ui/ui_test.hpp"

namespace {

// What is drawn, with a bar where a new line starts.
std::string Drawn(const TextBlock& block) {
  std::u32string text;
  for (size_t i = 0; i < block.glyphs.size(); ++i) {
    // The bar goes before the first glyph of the new row. A written line break is a glyph too and
    // stays on the row it ends, which is why "a<br>b" gives "a\n|b".
    if (i > 0 && block.glyphs[i].pen.y != block.glyphs[i - 1].pen.y) text += '|';
    text += block.glyphs[i].code;
  }
  return utf8::utf32to8(text);
}

TEST(RichText, OnlyPairedTagsVanish) {
  const std::pair<std::string, std::string> cases[] = {
      {"<color=#FF0000>a<size=30>b</size></color>c", "abc"},
      {"a<br>b", "a\n|b"},
      {"<color=#FF0000>open", "<color=#FF0000>open"},
      {"shut</size>", "shut</size>"},
      {"<color=nonsense>a</color>", "<color=nonsense>a</color>"},
      {"1 < 2 <<size=9>></size> <", "1 < 2 <> <"},
      {"broken \xFF", "broken \uFFFD"},
  };
  for (const auto& [written, drawn] : cases) EXPECT_EQ(Drawn(TextBlock::Shape(written, {})), drawn);
}

TEST(RichText, TagsNest) {
  const auto glyphs = TextBlock::Shape("<color=#FF0000>a<size=30>b</size></color>c", {.size = 10}).glyphs;
  EXPECT_EQ(glyphs[1].color, Colors::red);
  EXPECT_EQ(glyphs[1].size, 30);
  // The colour is empty rather than some default once its tag has closed, while the size falls
  // back to the style's 10.
  EXPECT_FALSE(glyphs[2].color);
  EXPECT_EQ(glyphs[2].size, 10);
}

TEST(RichText, BreaksAtBlanksAndElseInsideTheWord) {
  // Four of these characters fill a row of 80. The first row ends early at the blank, which stays
  // on it; the long word has none and is cut after four.
  EXPECT_EQ(Drawn(TextBlock::Shape("가나 다라마바사아", {.size = 20, .width = 80})), "가나 |다라마바|사아");
}

// Only a break at the width indents the row that it starts, so a line's later rows never pass for a line of their own.
TEST(RichText, RowsThatTheWidthStartsHangIn) {
  const TextBlock block = TextBlock::Shape("가나 다라마바사아\n가", {.size = 20, .width = 80, .hangingIndent = 10});
  // The indent of 10 leaves 70, room for three characters instead of four. The row after the
  // written line break starts at 0 again.
  EXPECT_EQ(Drawn(block), "가나 |다라마|바사아\n|가");
  std::vector<float> rowStarts{block.glyphs[0].pen.x};
  for (size_t i = 1; i < block.glyphs.size(); ++i) {
    if (block.glyphs[i].pen.y != block.glyphs[i - 1].pen.y) rowStarts.push_back(block.glyphs[i].pen.x);
  }
  EXPECT_THAT(rowStarts, testing::ElementsAre(0, 10, 10, 0));
  // The indent is wider than the row, yet each row still takes one character, so shaping comes to
  // an end.
  EXPECT_EQ(Drawn(TextBlock::Shape("가나다라마바사아", {.size = 20, .width = 10, .hangingIndent = 90})),
            "가|나|다|라|마|바|사|아");
}

using UiText = UiTest;

TEST_F(UiText, ShrinksRatherThanOverflows) {
  Show("<node name='L' size='110 30'><Label text='Extraordinarily' size='24'/></node>");
  const TextBlock& block = At<Label>("L").Block();
  EXPECT_EQ(block.lineCount, 1);
  EXPECT_LE(block.size.x, 110);
  // The lower bound catches text that was shrunk further than the width requires.
  EXPECT_GT(block.size.x, 90);
}

TEST_F(UiText, TermsFollowTheLanguageUntilCodeWrites) {
  Label::SetTranslator([](std::string_view term) { return "en " + std::string(term); });
  Show("<node name='A' hidden='true'><Label term='Yes'/></node><node name='B'><Label term='No'/></node>");
  EXPECT_EQ(At<Label>("A").text(), "en Yes");
  At<Label>("B").SetText("mine");
  // Labels already shown take the new translation, hidden ones included, but SetText has cut B off
  // from its term.
  Label::SetTranslator([](std::string_view term) { return "ko " + std::string(term); });
  EXPECT_EQ(At<Label>("A").text(), "ko Yes");
  EXPECT_EQ(At<Label>("B").text(), "mine");
}

class UiTyping : public UiTest {
 protected:
  TextInput& Focused(const std::string& fields) {
    Show("<node name='In' size='200 40'><TextInput label='Text' " + fields +
         "/><node name='Text' anchor='Fill'><Label/></node></node>");
    // The tap at the field's centre gives it the focus; text injected without it would not arrive.
    Tap({0, 0});
    return At<TextInput>("In");
  }

  void Type(std::string text, std::initializer_list<Key> thenPress = {}) {
    Input::Inject::Text(std::move(text));
    for (Key key : thenPress) Input::Inject::KeyDown(key);
    Settle();
  }
};

TEST_F(UiTyping, EditsWholeCharactersWithinTheLimit) {
  TextInput& input = Focused("limit='4'");
  // Left puts the caret before the last character, so Backspace removes the middle one whole, all
  // three of its UTF-8 bytes.
  Type("가나다", {Key::Left, Key::Backspace});
  EXPECT_EQ(input.text(), "가다");
  Type("a😀b");
  // Three characters stand in a field of four. The emoji does not go in, and neither does the b
  // behind it.
  EXPECT_EQ(input.text(), "가a다");
  Type("", {Key::Home, Key::Delete});
  EXPECT_EQ(input.text(), "a다");
}

TEST_F(UiTyping, ACompositionShowsAtOnceAndIsKeptOnLeaving) {
  TextInput& input = Focused("");
  Input::Inject::KeyDown(Key::W);
  Input::Inject::Composition("하");
  Settle();
  EXPECT_EQ(At<Label>("In/Text").text(), "하");
  EXPECT_EQ(input.text(), "");
  // W is held down, but steers nothing while the field has the focus.
  EXPECT_EQ(Input::KeyDirection(), Vec2(0));

  Type("한");
  Input::Inject::Composition("글");
  Settle();
  // The field ends at 100, so this tap leaves it. The unfinished composition is kept as text,
  // later typing is ignored, and the W still held steers again.
  Tap({400, 0});
  Type("lost");
  EXPECT_EQ(input.text(), "한글");
  EXPECT_EQ(Input::KeyDirection(), Vec2(0, 1));
}

TEST_F(UiTyping, AnIntegerFieldTakesOnlyDigits) {
  TextInput& input = Focused("kind='Integer'");
  Type("1a가2\n");
  EXPECT_EQ(input.text(), "12");
  canvas->Hide();
  // Hiding the canvas must also end typing, or the keyboard would stay with a field that nobody
  // sees.
  EXPECT_FALSE(Input::IsTyping());
}

}  // namespace
