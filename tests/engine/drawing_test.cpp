/*
 * Checks what the engine draws in three ways: by the numbers that cameras and shapes yield, by
 * counting the instances gathered from a node, and by the colours read back from an offscreen
 * picture. Scenes are written as markup: Mount takes the shapes, sprites and templates that Make
 * then uses by name, so it has to come first. The pixel tests share a small display and a camera
 * with a blue background, so plain blue means that nothing was drawn there. Those with a canvas
 * run a frame before they take the picture.
 */
#include "engine/platform/display.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_list.hpp"
#include "engine/render/particles.hpp"
#include "engine/render/portrait.hpp"
#include "engine/render/shapes.hpp"
#include "tests/support/world_test.hpp"

namespace {

using CameraTest = WorldTest;
using ShapeTest = WorldTest;
using EffectTest = WorldTest;

TEST_F(CameraTest, RaysAndScreenPointsAgreeAndXIsToTheRight) {
  for (const std::string lens :
       {"fieldOfView='5'", "orthographicSize='6'", "fieldOfView='60' viewport='0.5 0 0.5 0.5'"}) {
    // 75 / 98 is the tangent of 37.43 degrees, so the camera looks straight at the origin, which
    // falls in the middle of its viewport.
    const auto camera = Make("<node pos='0 75 -98' rot='37.43 0 0'><Camera " + lens + "/></node>")->GetBelow<Camera>();
    const Vec3 point(4, 0, 2), seen = camera->WorldToScreen(point), middle = camera->WorldToScreen(Vec3(0));
    EXPECT_GT(seen.x, middle.x) << lens;
    EXPECT_GT(seen.y, middle.y) << lens;
    // Screen points count from the middle of the picture: 0 for the two lenses that fill it, 0.5 *
    // 640 = 320 for the one confined to a quarter.
    EXPECT_NEAR(middle.x, camera->viewport.x * 640, 0.5f) << lens;
    const Ray ray = camera->ScreenToRay(seen);
    // Follows the ray to the plane y = 0, in which the point lies.
    EXPECT_LT(Distance(ray.origin - ray.direction * (ray.origin.y / ray.direction.y), point), 0.01f) << lens;
  }
}

TEST_F(CameraTest, ThePictureKeepsItsProportionsUntilAResolutionIsSet) {
  Screen::SetWindowSize({1920, 1200});
  EXPECT_EQ(Screen::Size(), Vec2(1920, 1080));
  Screen::SetWindowSize({2000, 360});
  // The picture stays 16:9, so 360 rows allow only 360 * 16 / 9 = 640 of the 2000 columns.
  EXPECT_EQ(Screen::Size(), Vec2(640, 360));
  Screen::SetResolution(2560, 1440, true);
  EXPECT_EQ(Screen::Size(), Vec2(2560, 1440));
  EXPECT_EQ(Screen::FittedSize(), Vec2(640, 360));
  EXPECT_TRUE(Screen::IsFullScreen());
}

// Below 0 for a solid that is inside out.
float VolumeOf(const std::string& name) {
  const Geometry& solid = Shape::Named({name}).geometry;
  const auto corner = [&](size_t i) { return solid.vertices[solid.triangles[i]].position; };
  float volume = 0;
  // A triangle and the origin span a tetrahedron of signed volume. Over a closed surface the parts
  // outside the solid cancel out, so the origin may lie anywhere.
  for (size_t i = 0; i < solid.triangles.size(); i += 3)
    volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
  return volume;
}

TEST_F(ShapeTest, SolidsAreClosedAndFaceOutward) {
  Mount(R"(<shape name="L" extrude="0 0, 0 2, 1 2, 1 1, 2 1, 2 0"/>
           <shape name="Pair"><piece shape="L" pos="1 0 0" mirror="true"/></shape>
           <shape name="Blade" extrude="0 0, 3 0, 3 1, 0 1" ridge="true"/>
           <shape name="Post" lathe="0 0, 1 0, 1 1, 0 1" sides="4"/>)");
  // The L covers 3 unit squares and the Pair is two of them: a mirrored half left inside out would
  // count as -3 and bring the sum to 0. The Post stands on a square of diagonal 2, whose area is
  // 2.
  for (const auto& [name, volume] :
       {std::pair("box", 1.f), {"pyramid", 1 / 3.f}, {"L", 3}, {"Pair", 6}, {"Blade", 1}, {"Post", 2}}) {
    EXPECT_NEAR(VolumeOf(name), volume, 0.001f) << name;
  }
}

TEST_F(ShapeTest, AMissingOrMalformedShapeIsLoggedOnceAndEmpty) {
  Mount("<shape name='Flat' lathe='0 0, 1 1' sides='2'/><shape name='Self'><piece shape='Self'/></shape>");
  // Without triangles the volume is exactly 0. Absent is asked for twice, so that an error for
  // each lookup would show in the count.
  for (const char* name : {"Flat", "Absent", "Self", "Absent"}) EXPECT_EQ(VolumeOf(name), 0);
  EXPECT_THAT(TakeErrors(), testing::SizeIs(2));
}

size_t InstancesOf(const Node& node) {
  // Shrinks the world a hundredfold, so that nothing near the origin is culled for lying off to
  // the side.
  MeshList list({.worldToClip = Mat4(glm::mat3(0.01f))});
  list.Collect(node, {});
  size_t count = 0;
  for (const Batch& batch : list.TakeBatches()) count += batch.instances.size();
  return count;
}

TEST_F(EffectTest, ParticlesCatchUpWhenSeenAndOutliveTheirSource) {
  const Ref<Node> fountain = Make("<Particles burst='5' rate='10' life='1' variety='0'/>");
  RunSeconds(0.55f);
  // 5 from the burst and 5 at 10 a second. The odd 0.05 keeps the checks midway between two
  // births, where rounding cannot tip the count.
  EXPECT_EQ(InstancesOf(*fountain), 10);
  RunSeconds(20);
  fountain->Get<Particles>()->Stop();
  // The burst is long gone; a rate of 10 and a life of 1 second keep 10 alive, which then die off
  // without successors.
  EXPECT_EQ(InstancesOf(*fountain), 10);
  RunSeconds(0.5f);
  EXPECT_EQ(InstancesOf(*fountain), 5);
  RunSeconds(0.5f);
  EXPECT_EQ(InstancesOf(*fountain), 0);
}

TEST_F(EffectTest, ATrailDoesNotReachBackToWhereItWasHidden) {
  const Ref<Node> comet = Make("<Trail life='1'/>");
  for (size_t segments = 0; segments < 3; ++segments) {
    EXPECT_EQ(InstancesOf(*comet), segments);
    comet->Move(Axis::right);
    RunFrames();
  }
  comet->Hide();
  comet->Show();
  EXPECT_EQ(InstancesOf(*comet), 0);
}

// The camera sees 32 by 18 units, at 10 pixels a unit.
class DrawingTest : public WorldTest {
 protected:
  DrawingTest() {
    camera = Make("<node pos='0 0 -20'><Camera orthographicSize='9' background='blue'/></node>")->GetBelow<Camera>();
  }

  static std::string ColorAt(const Picture& picture, int x, int y) {
    // A channel is cut to one hex digit, which hides small rounding differences: 255 gives F, 76
    // gives 4. The point must lie inside the picture, as nothing checks it.
    const uint8_t* pixel = &picture.rgba[static_cast<size_t>(y * picture.width + x) * 4];
    return fmt::format("{:X}{:X}{:X}{:X}", pixel[0] / 16, pixel[1] / 16, pixel[2] / 16, pixel[3] / 16);
  }
  std::string Seen(float x, float y) {
    // Rows count downwards, so y is turned over: (8, 4) is pixel (240, 50). A new picture is taken
    // at each call and shows the latest changes.
    return ColorAt(display.Screenshot(), static_cast<int>(160 + x * 10), static_cast<int>(90 - y * 10));
  }

  Display display{{.width = 320, .height = 180, .offscreen = true}};
  Ref<Camera> camera;
};

TEST_F(DrawingTest, CamerasDrawTheirLayersByDepthInTheirViewports) {
  Make(
      "<node pos='8 4 0' layer='Near'><Mesh shape='box' size='2' color='red' shading='Unlit'/></node>"
      "<node pos='8 4 9' layer='Far'><Mesh shape='box' size='2' color='green' shading='Unlit'/></node>");
  EXPECT_EQ(Seen(8, 4), "F00F");
  EXPECT_EQ(Seen(-8, 4), "00FF");

  const auto second =
      Make("<node pos='0 0 -20'><Camera orthographicSize='9' mask='Far' depth='1' overlay='true'/></node>")
          ->GetBelow<Camera>();
  // Dims the first camera alone: 0.3 * 255 is 76, so its blue reads 4. The overlay keeps that
  // picture and draws the far box at full strength over the nearer red one.
  camera->brightness = 0.3f;
  EXPECT_EQ(Seen(8, 4), "0F0F");
  EXPECT_EQ(Seen(-8, 4), "004F");

  second->viewport = {0, 0, 0.5f, 0.5f};
  // In the lower left quarter a unit is 5 pixels and the middle is (80, 135), so the green box
  // moves to (120, 115), which is Seen(-4, -2.5).
  EXPECT_EQ(Seen(8, 4), "400F");
  EXPECT_EQ(Seen(-4, -2.5f), "0F0F");
}

TEST_F(DrawingTest, AModelGovernsItsBodyButNotItsEffects) {
  const auto model = Make(
                         "<Model color='#FF0' outlineColor='#F0F'/><Mesh shape='box' size='4' color='red'/>"
                         "<node pos='6 0 0'><Mesh shape='quad' size='2' color='red' shading='Additive'/></node>")
                         ->Get<Model>();
  model->shading = Shading::Unlit;
  EXPECT_EQ(Seen(0, 0), "F00F");
  model->shading = Shading::Silhouette;
  // A silhouette takes the model's yellow and ignores the red of the mesh.
  EXPECT_EQ(Seen(0, 0), "FF0F");
  model->SetEnabled(false);
  EXPECT_EQ(Seen(0, 0), "00FF");
  // The additive quad outlasts its disabled model: red added to blue.
  EXPECT_EQ(Seen(6, 0), "F0FF");
}

TEST_F(DrawingTest, AnOutlineLiesJustOutsideItsSolid) {
  Make("<Mesh shape='cylinder' size='8' color='red' shading='Unlit' outline='0.0002' outlineColor='green'/>");
  const Picture picture = display.Screenshot();
  std::vector<std::string> outward;
  // The radius of 4 units ends near pixel 160 + 40 = 200, so the walk starts inside the solid and
  // ends beyond it.
  for (int x = 190; x < 210; ++x) outward.push_back(ColorAt(picture, x, 90));
  EXPECT_EQ(outward.front(), "F00F");
  EXPECT_THAT(
      outward,
      testing::Contains(testing::MatchesRegex(".[A-F].F")).Times(testing::AllOf(testing::Ge(1), testing::Le(2))));
}

TEST_F(DrawingTest, ATextureIsUprightAndShowsTheChosenCell) {
  Mount(
      "<sprite name='Sheet' size='64 64'><svg><rect width='64' height='32' fill='#F00'/><rect y='32' width='64' "
      "height='32' fill='#0F0'/></svg></sprite>");
  const auto mesh = Make("<Mesh shape='quad' size='8' texture='Sheet' shading='Unlit'/>")->Get<Mesh>();
  EXPECT_EQ(Seen(0, 2), "F00F");
  // The quad now shows half the sheet, counted from the bottom, so green takes the place of red.
  mesh->textureScale = {1, 0.5f};
  EXPECT_EQ(Seen(0, 2), "0F0F");
}

TEST_F(DrawingTest, CopiesShareADrawCallAndWhatIsOutOfViewTakesNone) {
  Make(
      "<repeat count='50'><node pos='${i / 5} 0 0'><Mesh shape='box'/></node></repeat><node pos='40 0 0'><Mesh "
      "shape='sphere'/></node>");
  display.Draw();
  // The boxes end at x = 9.8, within the 16 units seen to either side; the sphere at 40 would cost
  // a second call.
  EXPECT_EQ(display.DrawCalls(), 1);
}

TEST_F(DrawingTest, AModelInAWindowIsDrawnAmongTheWidgetsAndByNoCamera) {
  Make(
      "<Canvas/><node size='600 600'><Image color='green'/><node scale='400'><Mesh shape='box' color='red' "
      "shading='Unlit'/></node>"
      "<node size='100 100'><Image color='cyan'/></node></node>");
  RunFrames();
  // A pixel is 4 canvas units, so the cyan reaches 12 pixels from the middle, the box 50 and the
  // green 75. Later siblings cover earlier ones.
  EXPECT_EQ(Seen(0, 0), "0FFF");
  EXPECT_EQ(Seen(3, 0), "F00F");
  EXPECT_EQ(Seen(6, 0), "0F0F");
  EXPECT_EQ(Seen(12, 0), "00FF");
}

TEST_F(DrawingTest, TheDisplayOffersItsModesTheLargestLast) {
  const std::vector<Screen::Resolution>& offered = Screen::Resolutions();
  ASSERT_FALSE(offered.empty());
  EXPECT_EQ(offered.back().height, std::ranges::max(offered, {}, &Screen::Resolution::height).height);
  EXPECT_EQ(offered.back().width, std::ranges::max(offered, {}, &Screen::Resolution::width).width);
}

TEST_F(DrawingTest, ASmallResolutionBlursTheSceneButNotTheInterface) {
  Make("<node pos='8 4 0'><Mesh shape='box' size='4' color='red' shading='Unlit'/></node>");
  Make("<Canvas/><node size='80 80'><Image color='green'/></node>");
  RunFrames();
  Screen::SetResolution(80, 45, false);
  const Picture picture = display.Screenshot();
  ASSERT_EQ(picture.height, 180);
  EXPECT_EQ(ColorAt(picture, 240, 50), "F00F");
  // The scene has 80 columns stretched to 320, so the box's last column, 259, blends with the blue
  // beside it. The image, 80 / 4 = 20 pixels wide, still ends sharply after 169.
  EXPECT_NE(ColorAt(picture, 259, 50), "F00F");
  EXPECT_EQ(ColorAt(picture, 169, 90), "0F0F");
  EXPECT_EQ(ColorAt(picture, 170, 90), "00FF");
}

TEST_F(DrawingTest, APortraitFramesTheHeadOnAClearGround) {
  Mount(
      "<template name='Doll'><Mesh shape='box' color='green'/><node name='Bip001 Head' pos='0 30 0'><Mesh "
      "shape='globe' offset='0 0.5 0' color='red' shading='Unlit'/></node></template>");
  const Picture picture = Portrait{.portrait = {"Doll"}, .size = Vec2(64)}.Take(display);
  // Framed whole, the doll would leave its head only a few pixels at the very top, and none in row
  // 8.
  EXPECT_EQ(ColorAt(picture, 32, 8), "F00F");
  EXPECT_EQ(ColorAt(picture, 2, 2), "0000");
  EXPECT_TRUE(picture.ToPng().starts_with("\x89PNG"));
}

}  // namespace
