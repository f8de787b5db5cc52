/*
 * Uploads a PaintList's vertices in one go and draws its batches in order. The public methods
 * choose the canvases and the projection, then hand both to Device::Paint, which settles the
 * layout, gathers the list and calls Draw. The device keeps the atlas from one call to the next,
 * and clears it only when it is full, before the list that will be drawn is gathered.
 */
#include "engine/ui/paint/painter.hpp"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/transform.hpp>

#include "engine/ui/canvas.hpp"
#include "engine/ui/paint/paint_list.hpp"

namespace {

using Vertex = PaintList::Vertex;

constexpr float worldPixelsPerUnit = 1;

// Clipping and masking come with the vertices, so that neither ends a batch.
constexpr std::string_view vertexShader = R"(
uniform mat4 toClip;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 clip;
layout(location = 4) in vec3 inMaskUv;
layout(location = 5) in float inGrey;
out highp vec2 uv;
out vec4 color;
out highp vec4 clearance;
out highp vec3 maskUv;
out float grey;
void main() {
  gl_Position = toClip * vec4(position, 1.0);
  uv = inUv;
  color = inColor;
  clearance = vec4(position.xy - clip.xy, clip.zw - position.xy);
  maskUv = inMaskUv;
  grey = inGrey;
})";

// Zeroing a pixel hides it, because the blending then leaves the framebuffer as it was. The mask
// is read at an explicit level, since implicit derivatives are undefined inside such a branch.
constexpr std::string_view fragmentShader = R"(
uniform sampler2D picture;
uniform sampler2D sheet;
in highp vec2 uv;
in vec4 color;
in highp vec4 clearance;
in highp vec3 maskUv;
in float grey;
out vec4 result;
void main() {
  result = texture(picture, uv) * color;
  result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.3, 0.6, 0.1))), grey);
  if (maskUv.z > 0.5) result *= textureLod(sheet, maskUv.xy, 0.0).a;
  if (any(lessThan(clearance, vec4(0.0)))) result = vec4(0.0);
})";

void DescribeVertex() {
  // The place in this list is the attribute's location, so the order must match the shader's
  // layout numbers.
  const std::pair<int, size_t> attributes[] = {{3, offsetof(Vertex, position)}, {2, offsetof(Vertex, uv)},
                                               {4, offsetof(Vertex, color)},    {4, offsetof(Vertex, clip)},
                                               {3, offsetof(Vertex, maskUv)},   {1, offsetof(Vertex, grey)}};
  for (GLuint location = 0; const auto& [floats, offset] : attributes) {
    glEnableVertexAttribArray(location);
    // With a buffer bound, GL takes the offset into it in the pointer's place.
    glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));  // NOLINT(performance-no-int-to-ptr)
  }
}

void Scissor(const Area& area) {
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  const auto toPixels = [&](Vec2 point) {
    // Canvas space has its origin in the middle: on a canvas 1000 wide and a viewport of 500
    // pixels, x = 250 becomes pixel 375.
    return glm::ivec2(glm::round((point / canvasSize + 0.5f) * Vec2(viewport[2], viewport[3])));
  };
  const glm::ivec2 low = toPixels(area.min), size = toPixels(area.max) - low;
  glEnable(GL_SCISSOR_TEST);
  // GL counts the scissor from the framebuffer's corner and not the viewport's, hence the added
  // offset.
  glScissor(viewport[0] + low.x, viewport[1] + low.y, size.x, size.y);
}

}  // namespace

struct UiPainter::Device {
  Device() {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // The vertex array remembers the buffer bound here, so Draw can refill that buffer without
    // describing it again.
    DescribeVertex();
    glBindVertexArray(0);
  }

  PaintList Gather(const std::vector<Canvas*>& canvases, float pixelsPerUnit) {
    PaintList list(atlas, pixelsPerUnit);
    for (Canvas* canvas : canvases) list.AddCanvas(*canvas);
    return list;
  }

  void Bind(const Mat4& toClip) const {
    program.Use();
    glUniformMatrix4fv(program.Uniform("toClip"), 1, GL_FALSE, glm::value_ptr(toClip));
    glUniform1i(program.Uniform("sheet"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, atlas.texture());
    // Unit 0 stays active, so that Draw's texture binds change `picture` and leave the atlas on
    // unit 1.
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(layout);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }

  void Paint(const std::vector<Canvas*>& canvases, float pixelsPerUnit, const Mat4& toClip,
             const ModelPainter& paintModels) {
    if (canvases.empty()) return;
    // Gathering reads the bounds that the rects were last given, so they must be settled first.
    Rect::SettleAll();
    if (atlas.IsFull()) atlas.Clear();
    const PaintList list = Gather(canvases, pixelsPerUnit);
    if (!atlas.IsFull()) return Draw(list, toClip, paintModels);
    // The atlas filled up while gathering, so patches may be lacking. Clearing makes the list's
    // uvs worthless, so it is gathered anew; the second list is drawn even if the atlas fills
    // again.
    atlas.Clear();
    Draw(Gather(canvases, pixelsPerUnit), toClip, paintModels);
  }

  void Draw(const PaintList& list, const Mat4& toClip, const ModelPainter& paintModels) const {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, list.vertices.size() * sizeof(Vertex), list.vertices.data(), GL_STREAM_DRAW);
    Bind(toClip);
    for (const auto& batch : list.batches) {
      if (batch.models) {
        Scissor(batch.clip);
        paintModels(*batch.models, toClip);
        glDisable(GL_SCISSOR_TEST);
        // The model painter may leave another program, vertex array or blending behind, so all of
        // it is set again for the next batch.
        Bind(toClip);
      } else {
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        ++Gl::drawCalls;
      }
    }
    glBindVertexArray(0);
  }

  Gl::Program program{vertexShader, fragmentShader};
  Gl::Name layout{Gl::Name::Kind::VertexArray};
  Gl::Name buffer{Gl::Name::Kind::Buffer};
  Atlas atlas;
};

UiPainter::UiPainter() : device(std::make_unique<Device>()) {}
// Defined here because unique_ptr needs the complete Device to delete it.
UiPainter::~UiPainter() = default;

void UiPainter::PaintScreen(float pixelsPerUnit, const ModelPainter& paintModels) {
  // Takes the canvas's edges, half its size from the origin, to -1 and 1, and flattens depth to 0.
  const Mat4 toClip = glm::scale(Vec3(2.f / canvasSize, 0));
  device->Paint(Canvas::Sorted(Canvas::Space::Screen), pixelsPerUnit, toClip, paintModels);
}

void UiPainter::PaintWorld(const Mat4& viewProjection, LayerMask layers) {
  auto canvases = Canvas::Sorted(Canvas::Space::World);
  std::erase_if(canvases, [&](const Canvas* canvas) { return !layers.Has(canvas->node().layer); });
  // No model painter is needed, since PaintList adds models batches for screen canvases alone.
  device->Paint(canvases, worldPixelsPerUnit, viewProjection, {});
}
