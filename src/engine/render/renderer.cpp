/*
 * Turns cameras and interface into pixels, in an order that matters. DrawFrame has the cameras
 * draw into the scene target, copies that over the frame if the two differ, and paints the screen
 * interface last, at the frame's own resolution. Within a camera the order is color, depth,
 * models, world canvases, then dimming. The viewport and scissor that Frame sets hold for the
 * clears and draws after it.
 */
#include "engine/render/renderer.hpp"

#include <GLES3/gl3.h>

#include "engine/render/camera.hpp"
#include "engine/render/render_target.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/geometry.hpp"

namespace {

// One triangle over the whole viewport.
constexpr std::string_view coverVertexShader = R"(
out vec2 place;
void main() {
  place = vec2(gl_VertexID == 1 ? 2.0 : 0.0, gl_VertexID == 2 ? 2.0 : 0.0);
  gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
}
)";
constexpr std::string_view coverFragmentShader = R"(
uniform vec4 color;
out vec4 result;
void main() { result = color; }
)";
constexpr std::string_view stretchFragmentShader = R"(
uniform sampler2D picture;
in vec2 place;
out vec4 result;
void main() { result = texture(picture, place); }
)";

constexpr float canvasDepth = 4000;  // how far models may reach before and behind a canvas

// Stores premultiplied color: red 1 at alpha 0.5 is written as 0.5. An enabled scissor limits it.
void Clear(Color color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void ClearDepth() {
  // glClear leaves depth alone while depth writes are masked, so the mask is opened first.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

// A scissor that cuts nothing would still keep a driver from its fast way of clearing.
void Frame(glm::ivec2 corner, glm::ivec2 size, bool clips) {
  glViewport(corner.x, corner.y, size.x, size.y);
  glScissor(corner.x, corner.y, size.x, size.y);
  (clips ? glEnable : glDisable)(GL_SCISSOR_TEST);
}

void CoverViewport() {
  // Needs no vertex data: ids 0, 1 and 2 land at (-1, -1), (3, -1) and (-1, 3) in clip space, a
  // triangle that contains the whole viewport.
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++Gl::drawCalls;
}

}  // namespace

Renderer::Renderer()
    : cover(coverVertexShader, coverFragmentShader), stretch(coverVertexShader, stretchFragmentShader) {}

void Renderer::DrawFrame(const RenderTarget& scene, const RenderTarget& frame) {
  Gl::drawCalls = 0;
  DrawCameras(scene);
  const Vec2 size = frame.size;
  Frame({}, size, false);
  if (&scene != &frame) Stretch(scene, frame);
  interface.PaintScreen(size.y / canvasSize.y,
                        [&](const Node& root, const Mat4& worldToClip) { DrawInCanvas(root, worldToClip, size); });
}

// Uses the whole target and ignores the camera's viewport; no screen interface is painted.
void Renderer::DrawAlone(const Camera& camera, const RenderTarget& target) {
  Gl::drawCalls = 0;
  target.Bind();
  Frame({}, target.size, false);
  DrawCamera(camera, target.size);
}

void Renderer::DrawCameras(const RenderTarget& scene) {
  const Vec2 size = scene.size;
  scene.Bind();
  Frame({}, size, false);
  Clear(Colors::black);
  for (const Ref<Camera>& camera : Camera::ByDepth()) {
    // The viewport holds fractions of the target: (0.5, 0, 0.5, 1) on 1280 by 720 gives corner
    // (640, 0) and extent (640, 720). Extents under a pixel are skipped, which also keeps zero out
    // of the aspect ratio.
    const Vec2 corner = glm::round(Vec2(camera->viewport) * size);
    const Vec2 extent = glm::round(Vec2(camera->viewport.z, camera->viewport.w) * size);
    if (extent.x < 1 || extent.y < 1) continue;
    Frame(corner, extent, corner != Vec2(0) || extent != size);
    DrawCamera(*camera, extent);
  }
}

// Drawn and not blitted, since nothing can be blitted into a target with smoothed edges.
void Renderer::Stretch(const RenderTarget& scene, const RenderTarget& frame) {
  scene.BindAsTexture();
  frame.Bind();
  stretch.Use();
  glDisable(GL_BLEND);
  CoverViewport();
  glBindTexture(GL_TEXTURE_2D, 0);  // the next frame draws into it again
}

void Renderer::DrawCamera(const Camera& camera, Vec2 size) {
  // An overlay keeps the colors beneath it, but depth is cleared regardless, so earlier cameras
  // cannot hide its models.
  if (!camera.overlay) Clear(camera.background);
  ClearDepth();
  const Mat4 projection = camera.ProjectionMatrix(size.x / size.y);
  MeshList list({.worldToClip = projection * camera.ViewMatrix(),
                 .rotation = camera.node().rotation(),
                 .position = camera.node().position(),
                 .focalLength = camera.orthographicSize > 0 ? 0 : projection[1][1]});
  for (const auto& top : World::Root().rawChildren()) list.Collect(*top, camera.mask);
  meshes.Draw(list, Atmosphere::Current(), size);
  interface.PaintWorld(list.view.worldToClip, camera.mask);
  // Comes after the world canvases so that they darken too; what later cameras and the screen
  // interface draw is not affected.
  if (camera.brightness < 1) Dim(camera.brightness);
}

void Renderer::DrawInCanvas(const Node& root, const Mat4& worldToClip, Vec2 size) {
  // glm stores columns, so the transpose makes rows reachable. The new third row takes depth from
  // z alone: with w at 1, a z of 1000 becomes 0.25, and -4000 to 4000 fills the clip range.
  Mat4 rows = glm::transpose(worldToClip);
  rows[2] = {0, 0, 1 / canvasDepth, 0};
  MeshList list({.worldToClip = glm::transpose(rows)});
  list.Collect(root, {});
  if (list.IsEmpty()) return;
  ClearDepth();
  meshes.Draw(list, Lighting{}, size);
}

void Renderer::Dim(float brightness) {
  cover.Use();
  // Black at alpha 0.75 leaves a quarter of the color, for a brightness of 0.25. Negative
  // brightness counts as 0 and gives full black.
  glUniform4f(cover.Uniform("color"), 0, 0, 0, 1 - std::max(brightness, 0.f));
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  CoverViewport();
}
