/*
 * Draws interface content to an offscreen display, then checks single pixels and that everything
 * went out in one draw call.
 */
#include "engine/platform/display.hpp"
#include "tests/engine/ui/ui_test.hpp"

namespace {

class UiPainting : public UiTest {
 protected:
  UiPainting() { MountContent(); }

  // One hexadecimal digit a channel, at a point of canvas space.
  std::string Seen(int x, int y) {
    const Picture picture = display.Screenshot();
    // Canvas space is 1280 by 720 with its origin in the middle, four units to a pixel. The row
    // must be divided before it is multiplied by the width: (-400, 80) is row 70, column 60.
    const uint8_t* pixel = &picture.rgba[static_cast<size_t>((360 - y) / 4 * picture.width + (640 + x) / 4) * 4];
    return fmt::format("{:X}{:X}{:X}", pixel[0] / 16, pixel[1] / 16, pixel[2] / 16);
  }

  Display display{{.width = 320, .height = 180, .offscreen = true}};
};

TEST_F(UiPainting, MasksFillsAndOpacityShareOneDrawCall) {
  Show(R"(<node anchor="Fill"><Image color="#00F"/></node>
          <node size="200" pos="-400 0"><Mask shape="Theme/Disc"/><node size="400"><Image color="#F00"/></node></node>
          <node size="200"><Image sprite="Theme/White" color="#0F0" fill="Clockwise" fillAmount="0.3"/></node>
          <node size="200" pos="400 0"><Mask/><Opacity alpha="0.4"/><node size="400"><Image color="#F00"/></node></node>)");
  // The third fill covers 108 degrees from the top, so (40, -60), at about 146, stays blue.
  // Opacity 0.4 mixes red 102 with blue 153, hence 609.
  const std::tuple<int, int, std::string> points[] = {{-400, 80, "F00"}, {-488, 88, "00F"}, {60, 60, "0F0"},
                                                      {40, -60, "00F"},  {488, 88, "609"},  {520, 0, "00F"}};
  for (const auto& [x, y, color] : points) EXPECT_EQ(Seen(x, y), color) << x << ", " << y;
  EXPECT_EQ(display.DrawCalls(), 1);
}

TEST_F(UiPainting, TheGalleryDrawsWithoutAFault) {
  Instantiate(Template{"ThemeGallery"});
  RunFrames();
  display.Draw();
  EXPECT_EQ(display.DrawCalls(), 1);
}

}  // namespace
