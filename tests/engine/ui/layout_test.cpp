/*
 * Builds small node trees from markup, changes them from code and checks where their rectangles
 * end up. Edges are measured from the canvas centre with y pointing up. Many checks read a size or
 * an edge straight after a change, with no frame run between, so they also hold layout to being
 * current whenever it is read.
 */
#include "engine/reflect/register.hpp"
#include "engine/ui/label.hpp"
#include "tests/engine/ui/ui_test.hpp"

namespace {

using testing::ElementsAre;
using UiLayout = UiTest;

TEST_F(UiLayout, AnchorsPlaceAndStretch) {
  // The outer node spans -100 to 100 by -50 to 50, and the sizeless node inside it hands that area
  // on. Margins run left, top, right, bottom: '1 2 3 4' gives -100+1, -50+4, 100-3 and 50-2.
  const std::pair<std::string, std::array<float, 4>> cases[] = {
      {"size='20 10' pos='5 0'", {-5, -5, 15, 5}},
      {"size='20 10' anchor='TopLeft' pos='4 -6'", {-96, 34, -76, 44}},
      {"size='20 10' anchor='Right' pivot='Left'", {100, -5, 120, 5}},
      {"size='0 10' anchor='BottomEdge' margin='8 2'", {-92, -48, 92, -38}},
      {"anchor='Fill' margin='1 2 3 4'", {-99, -46, 97, 48}},
  };
  for (const auto& [attributes, edges] : cases) {
    Show("<node size='200 100'><node><node name='A' " + attributes + "/></node></node>");
    EXPECT_EQ(Edges("A"), edges) << attributes;
  }
}

TEST_F(UiLayout, AFailingWidgetDoesNotStopLaterLayout) {
  struct Brittle : Widget {
    void OnResized() override { throw std::runtime_error("on purpose"); }
  };
  Show("<node name='A' size='10'/><node name='B' size='10'/>");
  canvas->Find("A")->Add<Brittle>();
  At<Rect>("A").SetSize({20, 20});
  RunFrames();
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("on purpose")));

  // B changes only after A's widget has thrown, so a layout pass left half done by the throw would
  // show here.
  At<Rect>("B").SetSize({30, 30});
  EXPECT_EQ(At<Rect>("B").size(), Vec2(30));
}

TEST_F(UiLayout, WrittenPositionsStickAndFollowTheirAnchor) {
  canvas = Make("<Canvas/><node name='P' size='200'><node name='A' size='10' anchor='Right'/></node>");
  const Ref<Node> a = canvas->Find("P/A");
  EXPECT_EQ(a->localPosition().x, 100);
  // Measured from the anchor at 100 this is an offset of -70. Widening P to 300 moves the anchor
  // to 150, which puts A at 80.
  a->SetLocalPosition({30, 7, 0});
  RunFrames(2);
  EXPECT_EQ(a->position(), Vec3(30, 7, 0));

  At<Rect>("P").SetSize({300, 200});
  RunFrames();
  EXPECT_EQ(a->position(), Vec3(80, 7, 0));

  const Ref<Node> copy = a->Copy({1, 2, 0}, noRotation, canvas);
  a->SetParent(canvas);
  RunFrames();
  EXPECT_EQ(copy->position(), Vec3(1, 2, 0));
  EXPECT_EQ(a->position(), Vec3(80, 7, 0));
}

TEST_F(UiLayout, RowsShareSpareLengthAndSkipHiddenChildren) {
  Show(R"(<node size="200 40"><RowLayout spacing="10" padding="5"/>
            <node name="A" size="30 20"/><node name="B" grow="1" anchor="Tall"/><node name="C" size="50 20"/>
            <node name="Badge" size="8" floating="true"/></node>)");
  // Padding leaves 190. A, C and two gaps take 100, so B grows to 90, from -95+30+10 to 35.
  // Without A and its gap it gets 130.
  EXPECT_THAT(Edges("B"), ElementsAre(-55, -15, 35, 15));
  canvas->Find("A")->Hide();
  EXPECT_THAT(Edges("B"), ElementsAre(-95, -15, 35, 15));
  canvas->Find("C")->MoveToFirst();
  EXPECT_THAT(Edges("C"), ElementsAre(-95, -10, -45, 10));
  EXPECT_THAT(Edges("Badge"), ElementsAre(-4, -4, 4, 4));
  canvas->Find("C")->SetParent(canvas);
  EXPECT_THAT(Edges("C"), ElementsAre(-95, -10, -45, 10));
}

TEST_F(UiLayout, GridsWrapAndFitTheirRows) {
  Show(R"(<node name="G" size="100 0" pivot="TopLeft"><GridLayout cell="40" spacing="10" align="TopLeft"/>
            <repeat count="5" as="i"><node name="C$i" size="1"/></repeat></node>)");
  // Two cells and a gap take 90 of the 100, so C3 is second in the second row. Five cells make
  // three rows, 3*40 + 2*10 = 140 high; four make two, 90 high.
  EXPECT_THAT(Edges("G/C3"), ElementsAre(50, -90, 90, -50));
  EXPECT_EQ(At<Rect>("G").size().y, 140);
  canvas->Find("G/C0")->Destroy();
  RunFrames();
  EXPECT_EQ(At<Rect>("G").size().y, 90);
}

TEST_F(UiLayout, WrappedTextPushesItsNeighboursDown) {
  Show(R"(<node name="Box" size="120 0" pivot="Top"><ColumnLayout/>
            <node name="Text" anchor="Wide"><Label text="one" size="20"/></node><node name="Next" size="10"/></node>)");
  EXPECT_EQ(Edges("Box/Next")[3], -25);
  At<Label>("Box/Text").SetText("wrapping happens between");
  // One row of text is 25 high and this text wraps into three, so Next starts at -75 and Box ends
  // at 75 + 10.
  EXPECT_EQ(Edges("Box/Next")[3], -75);
  EXPECT_EQ(At<Rect>("Box").size().y, 85);
}

TEST_F(UiLayout, ALabelWidensInTheFrameInWhichItsPanelChangesHeight) {
  Show(R"(<node name="Panel" size="400 100"><node anchor="Fill"><node name="Page" anchor="Fill"><ColumnLayout/>
            <node name="Line" anchor="Wide" size="0 30"><RowLayout/>
              <node name="Text"><Label text="a" size="20"/></node></node></node></node></node>)");
  const Rect& text = At<Rect>("Panel/Page/Line/Text");
  const float narrow = text.size().x;
  At<Rect>("Panel").SetSize({400, 200});
  At<Label>("Panel/Page/Line/Text").SetText("a longer name");
  EXPECT_GT(text.size().x, 5 * narrow);
}

class Gauge : public Widget {
 public:
  VYR_COMPONENT(Gauge, Widget);
  // Both callbacks add to one count shared by all gauges, so it stands for the layout work of the
  // whole list.
  float Measure(Dimension) override { return ++calls, 10; }
  void OnResized() override { ++calls; }
  static inline int calls = 0;
};

TEST_F(UiLayout, CostsNothingAtRestAndGrowsInStepWithAList) {
  RegisterComponent<Gauge>();
  Show("<node name='List' size='100 0'><ColumnLayout/><node name='Row' anchor='Wide'><Gauge/></node></node>");
  constexpr int rows = 1000;
  Gauge::calls = 0;
  for (int i = 1; i < rows; ++i) canvas->Find("List/Row")->Copy(canvas->Find("List"));
  RunFrames();
  EXPECT_EQ(At<Rect>("List").size().y, 10 * rows);
  // Measuring every row again after each copy would take about 500,000 calls; the bound allows
  // 12,000. The exchange also clears the count for the check at rest.
  EXPECT_LT(std::exchange(Gauge::calls, 0), 12 * rows);

  // A move changes no size, so nothing may be measured or resized.
  canvas->Find("List")->Move({0, 50, 0});
  RunFrames(3);
  EXPECT_EQ(Gauge::calls, 0);
}

}  // namespace
