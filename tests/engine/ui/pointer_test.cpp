/*
 * Drives the pointer over buttons, lists, sliders and triggers, and checks what was hit, heard or
 * moved. Diary components append what reaches them to one shared text, so the order of events
 * across nodes can be compared as a single string. Heard returns that text and empties it, so each
 * check covers only what happened since the last one.
 */
#include "engine/reflect/register.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_trigger.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "tests/engine/ui/ui_test.hpp"

namespace {

class Diary : public Component, public PressListener, public RectTriggerListener {
 public:
  // Write is listed here so that an onClick in markup can call it by name.
  VYR_COMPONENT(Diary, Component, Write);

  void Write(std::string what) { text += what + " "; }
  void OnPress(const PointerEvent&) override { Write("press"); }
  void OnRelease(const PointerEvent&) override { Write("release"); }
  void OnRectEnter(RectTrigger& area) override { Write(node().name + ">" + area.node().name); }

  static inline std::string text;
};

class UiPointer : public UiTest {
 protected:
  UiPointer() {
    RegisterComponent<Diary>();
    // The text is static and outlives a test, so what an earlier one left is dropped first.
    Heard();
  }

  static std::string Heard() { return std::exchange(Diary::text, {}); }

  static std::string HitName(Vec2 point) {
    const Ref<Node> hit = Pointer::HitTest(point);
    return hit ? hit->name : "";
  }

  // Ten rows of 50 in a view 100 high.
  ScrollView& ShowList() {
    Show(R"xml(<node name="View" size="100"><ScrollView content="Rows"/>
                 <node name="Rows" anchor="TopEdge"><ColumnLayout/>
                   <repeat count="10" as="i"><node name="R$i" size="100 50"><Diary/><Button onClick="Write($i)"/></node></repeat>
                 </node></node>)xml");
    return At<ScrollView>("View");
  }
};

TEST_F(UiPointer, HitsTheFrontmostThingThatIsNotCutAway) {
  Show(R"(<node name="Popup" size="10"><Canvas order="1"/><Image/></node>
          <node name="Back" size="400"><Image/></node>
          <node size="100"><Mask/><node name="Clear" size="300"><Image color="#00000000"/></node></node>
          <node name="Turned" size="100 4" pos="150 0" rot="0 0 90" scale="2"><Image/></node>
          <node size="400"><Label text="Labels let it through"/></node>
          <node><Opacity takesPointer="false"/><node size="400"><Image/></node></node>)");
  // Popup comes first in the markup but wins by its canvas order. Clear is 300 wide, yet its mask
  // ends at 50, so 60 falls through to Back. Turned is scaled to 200 by 8 and stands upright,
  // reaching 100 up. The label and the last image lie over Back but let the pointer through.
  EXPECT_EQ(HitName({0, 0}), "Popup");
  EXPECT_EQ(HitName({40, 0}), "Clear");
  EXPECT_EQ(HitName({60, 0}), "Back");
  EXPECT_EQ(HitName({150, 90}), "Turned");
  EXPECT_EQ(HitName({300, 0}), "");
}

TEST_F(UiPointer, ClicksBubblePastDisabledButtonsButNotGreyedOnes) {
  Show(R"xml(<node size="200"><Diary/><Button onClick="Write(outer)"/>
               <node name="Inner" size="50"><Button onClick="Write(inner)"/><node size="20"><Image/></node></node></node>)xml");
  Tap({0, 0});
  EXPECT_EQ(Heard(), "inner ");
  // A button that is not interactable still swallows the click, while a disabled component is
  // passed over and the outer button gets it.
  At<Button>("Inner").interactable = false;
  Tap({0, 0});
  EXPECT_EQ(Heard(), "");
  At<Button>("Inner").SetEnabled(false);
  Tap({0, 0});
  EXPECT_EQ(Heard(), "press release outer ");
  // Released outside the node that was pressed, so the release is heard but no click follows.
  Drag({0, 0}, {300, 0});
  EXPECT_EQ(Heard(), "press release ");
}

TEST_F(UiPointer, ADragScrollsInsteadOfClicking) {
  ScrollView& view = ShowList();
  // Three units of movement still count as a click.
  Drag({0, -25}, {0, -22});
  EXPECT_EQ(Heard(), "press release 1 ");
  Drag({0, -25}, {0, 75});
  EXPECT_EQ(Heard(), "press release ");
  // Ten rows are 500 high in a view of 100, which leaves 400 to scroll. The top is 1, so a drag of
  // 100 gives 1 - 100/400. The same point now lies over R3 instead of R1.
  EXPECT_FLOAT_EQ(view.normalizedPosition().y, 0.75f);
  Tap({0, -25});
  EXPECT_EQ(Heard(), "press release 3 ");
}

TEST_F(UiPointer, AListComesBackWithinItsEnds) {
  ScrollView& view = ShowList();
  // Pulls the list down past its top, which is allowed while dragging; the second of frames that
  // follows brings it back.
  Drag({0, 40}, {0, -200});
  EXPECT_GT(view.normalizedPosition().y, 1);
  RunSeconds(1);
  EXPECT_FLOAT_EQ(view.normalizedPosition().y, 1);

  view.Reveal(*canvas->Find("View/Rows/R9"));
  EXPECT_FLOAT_EQ(Edges("View/Rows/R9")[1], -50);
  // The list loses 50 of its length while scrolled to the end, and its last row must stay on the
  // view's bottom edge.
  canvas->Find("View/Rows/R0")->Hide();
  RunFrames();
  EXPECT_FLOAT_EQ(Edges("View/Rows/R9")[1], -50);
}

TEST_F(UiPointer, ASliderFollowsThePointerWithinItsRange) {
  Show(R"(<node name="S" size="200 20"><Slider min="1" max="5" wholeNumbers="true" fill="Fill" handle="Knob"/>
            <node name="Fill" anchor="Fill"><Image/></node><node name="Knob" size="20"/></node>)");
  // 45 lies 145/200 along the track, or 3.9 in a range of 1 to 5, and rounds to 4. That is 0.75 of
  // the range, which puts the knob at -100 + 150.
  Tap({45, 0});
  EXPECT_EQ(At<Slider>("S").value(), 4);
  EXPECT_EQ(At<Image>("S/Fill").fillAmount, 0.75f);
  EXPECT_EQ(canvas->Find("S/Knob")->position().x, 50);
  Drag({0, 0}, {-500, 90});
  EXPECT_EQ(At<Slider>("S").value(), 1);
}

TEST_F(UiPointer, TriggersReportEachEntryOnceAndKeepToTheirWindow) {
  Show(R"(<node name="List"><node name="Band" size="100"><RectTrigger/></node>
            <node name="Near" size="10"><Diary/><RectTrigger/></node>
            <node name="Far" size="10" pos="0 200"><Diary/><RectTrigger/></node></node>
          <node><node name="Foreign" size="999"><RectTrigger/></node></node>)");
  RunFrames(3);
  EXPECT_EQ(Heard(), "Near>Band ");
  // Far now lies over Near as well as Band, but only the entry into Band is reported. Foreign
  // covers them all from another window and never appears.
  canvas->Find("List/Far")->SetPosition({0, 0, 0});
  RunFrames(3);
  EXPECT_EQ(Heard(), "Far>Band ");
  canvas->Find("List/Near")->Hide();
  canvas->Find("List/Near")->Show();
  RunFrames(3);
  EXPECT_EQ(Heard(), "Near>Band ");
}

}  // namespace
