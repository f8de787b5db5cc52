/*
 * Checks how the drive tools find nodes, aim taps and read scripts. Selection and aiming work on a
 * scene built from markup, where an obstacle is reported as text and an empty text means that the
 * tap arrives. Scripts are read from a scratch folder into steps, and a step's command is looked
 * up only afterwards.
 */
#include "base/files.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tests/support/world_test.hpp"
#include "tools/drive/commands.hpp"
#include "tools/drive/nodes.hpp"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Sight = WorldTest;

TEST_F(Sight, OnlyShownNodesAndTextsAreSelected) {
  Make(R"(<node name="List"><node name="Box">
    <node name="Row" tag="a"><Label text="Gold &lt;color=#FF0&gt;120&lt;/color&gt; each"/></node>
    <node name="Row" hidden="true"><Label text="Secret"/></node>
    <node name="Row" tag="b"><Label text="Gold"/></node></node></node>)");
  // A path may skip levels, here Box, but must lead downwards. The hidden row is not counted, so
  // index 1 is the row tagged b.
  EXPECT_EQ(Select("List/Row").size(), 2);
  EXPECT_EQ(Select("List/Row[1]").at(0)->tag, "b");
  EXPECT_THAT(Select("Row[2]"), IsEmpty());
  EXPECT_THAT(Select("Row/List"), IsEmpty());
  // An exact text wins: row b comes first, though row a stands before it and contains the word
  // too.
  EXPECT_EQ(SelectLabels("", "Gold").at(0)->tag, "b");
  // Colour tags are left out of the match, so the pattern meets "Gold 120 each"; it may start
  // inside a word, and the star covers "20".
  EXPECT_EQ(SelectLabels("List", "d 1* each").at(0)->tag, "a");
  EXPECT_THAT(SelectLabels("", "Secret"), IsEmpty());
}

TEST_F(Sight, ATapMustReachItsNode) {
  Make(R"(<Canvas/>
    <node name="Free" pos="-300 0" size="100 50"><Button/><node name="Word"><Label text="OK"/></node></node>
    <node name="Covered" size="100 50"><Button/></node>
    <node name="Cover" size="200 200"><Image takesPointer="true"/></node>
    <node name="Outside" pos="700 0" size="100 50"><Button/></node>
    <node name="Window" pos="300 0" size="200 600"><Image takesPointer="true"/>
      <node size="200 100"><Mask/><node name="Clipped" pos="0 200" size="100 50"><Button/></node></node>
    </node>)");
  RunFrames();
  const auto obstacle = [](const char* selector) { return AimAt(*Select(selector).at(0)).obstacle; };
  EXPECT_EQ(obstacle("Free"), "");
  EXPECT_EQ(obstacle("Word"), "");
  EXPECT_THAT(obstacle("Covered"), testing::EndsWith("/Cover"));
  EXPECT_THAT(obstacle("Outside"), HasSubstr("off the screen"));
  // The mask spans 50 units up and down, but the button's centre lies 200 above it. The button is
  // cut away there and the tap lands on the window behind.
  EXPECT_THAT(obstacle("Clipped"), testing::EndsWith("/Window"));
}

TEST(Script, ResolvesQuotesPlayersAndIncludes) {
  const ScratchFolder folder;
  ReplaceFile(folder / "steps/greet", "\ntype Field \"say \\\"hi\\\" #1\"  # remark\n");
  ReplaceFile(folder / "main", "# remark\nas Bob include steps/greet\ntap\n");
  const auto steps = ReadScript(folder / "main");
  ASSERT_EQ(steps.size(), 2);
  EXPECT_THAT(steps[0].words, ElementsAre("type", "Field", "say \"hi\" #1"));
  EXPECT_EQ(steps[0].player, "Bob");
  EXPECT_THAT(steps[0].place, testing::EndsWith("steps/greet:2"));
  EXPECT_TRUE(FindClientCommand(steps[0]));
  // A tap without a target can be read, but fails once its command is looked up.
  EXPECT_THROW(FindClientCommand(steps[1]), Failure);

  // A file that includes itself, a file that does not exist and an open quote all fail during
  // reading.
  for (const char* text : {"include main", "include none", "tap-text \"open"}) {
    ReplaceFile(folder / "main", text);
    EXPECT_THROW(ReadScript(folder / "main"), Failure) << text;
  }
}

}  // namespace
