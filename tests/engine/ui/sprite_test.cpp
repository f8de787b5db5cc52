/*
 * Checks that sprite markup renders to the right pixels or is refused with a ContentError, and
 * that an image node without a size takes its sprite's.
 */
#include "engine/ui/image.hpp"
#include "engine/ui/paint/sprite_art.hpp"
#include "tests/engine/ui/ui_test.hpp"

namespace {

Bitmap Render(const std::string& xml, float pixelsPerUnit = 1) {
  return RenderSprite({ParseXml(xml, "sprite.xml")}, pixelsPerUnit);
}

TEST(SpriteArt, StacksLayersAtAnyFineness) {
  const Bitmap bitmap = Render(R"xml(<sprite size="20 50">
      <svg><rect width="10" height="50" fill="down(#F00, #00F)"/></svg>
      <svg><rect x="10" width="10" height="50" fill="#00FF0080"/></svg></sprite>)xml",
                               2);
  // Two pixels a unit turn 20 by 50 into 40 by 100, with row 0 at the top. Row 50 is halfway down
  // the gradient, hence about 127 red. Colour is stored multiplied by alpha, so full green at
  // alpha 128 reads 128.
  ASSERT_EQ(bitmap.width, 40);
  ASSERT_EQ(bitmap.height, 100);
  EXPECT_NEAR(bitmap.At(5, 0)[0], 255, 6);
  EXPECT_NEAR(bitmap.At(5, 50)[0], 127, 6);
  EXPECT_NEAR(bitmap.At(5, 99)[2], 255, 6);
  EXPECT_NEAR(bitmap.At(30, 50)[1], 128, 2);
  EXPECT_NEAR(bitmap.At(30, 50)[3], 128, 2);
}

TEST(SpriteArt, RefusesWhatItCannotDraw) {
  for (const char* xml : {"<sprite><glyph text='가'/></sprite>", "<sprite><glyph text='🔥' colour='red'/></sprite>",
                          "<sprite><rect/></sprite>", "<sprite size='10' border='5'/>", "<sprite size='1e9'/>",
                          "<sprite><svg><rect fill='down(#FFF, oops)'/></svg></sprite>"}) {
    EXPECT_THROW(Render(xml), ContentError) << xml;
  }
  // The same sprite as markup alone would be sound; here it is the second entry's bytes that must
  // be refused.
  EXPECT_THROW(RenderSprite({ParseXml("<sprite size='8'/>", "sprite.xml"), "not a picture"}), ContentError);
}

using UiImage = UiTest;

TEST_F(UiImage, TakesItsSpritesSizeUnlessItHasItsOwn) {
  Mount("<sprite name='Small' size='20 10'/><sprite name='Shadowed' size='50' overhang='5'/>");
  Show("<node name='Free'><Image sprite='Small'/></node><node name='Fixed' size='7'><Image sprite='Small'/></node>");
  EXPECT_EQ(At<Rect>("Free").size(), Vec2(20, 10));
  At<Image>("Free").SetSprite({"Shadowed"});
  // The overhang of 5 on each side does not count towards the size: 50 - 2*5.
  EXPECT_EQ(At<Rect>("Free").size(), Vec2(40));
  EXPECT_EQ(At<Rect>("Fixed").size(), Vec2(7));
  // A size of its own holds until the sprite's is asked for.
  At<Image>("Fixed").SetNativeSize();
  EXPECT_EQ(At<Rect>("Fixed").size(), Vec2(20, 10));
}

}  // namespace
