/*
 * Draws a view's batches with one pair of shaders built twice, with and without a texture. The
 * public `Draw` takes the batches out of the list, uploads their instances into one buffer, sets
 * the uniforms of both programs and then draws batch by batch, telling each where its instances
 * start. Shape buffers and textures are made on first use and kept as long as the painter. The GL
 * context must be current from the constructor to the destructor.
 */
#include "engine/render/batch_painter.hpp"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include "base/log.hpp"
#include "engine/render/shapes.hpp"
#include "engine/ui/paint/sprite_art.hpp"

namespace {

// All that can be is worked out for each vertex, since a software renderer pays dearly for each pixel.
constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec4 point;  // and its role
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec4 row0;
layout(location = 4) in vec4 row1;
layout(location = 5) in vec4 row2;
layout(location = 6) in vec4 tint;
layout(location = 7) in vec4 outline;
layout(location = 8) in vec4 textureRect;
layout(location = 9) in float shading;

uniform mat4 worldToClip;
uniform mat3 worldToView;
uniform vec3 eye, toSun, sunColor, shadeColor;
uniform vec4 fogColor;
uniform vec2 fogRange;
uniform vec2 pixel;      // in clip space
uniform vec3 lineWidth;  // in pixels: for each unit of outline, at least, at most

out vec4 lit;
out vec4 shaded;  // and how far it faces the light
#ifdef TEXTURED
out vec2 uv;
#endif

const float toon = 0.0, studio = 1.0, additive = 3.0, silhouette = 4.0;
const float litRole = 0.0, hullRole = 2.0;

void main() {
  vec3 world = vec4(point.xyz, 1.0) * mat3x4(row0, row1, row2);
  gl_Position = worldToClip * vec4(world, 1.0);

  bool hull = point.w == hullRole;
  vec3 squares = max(row0.xyz * row0.xyz + row1.xyz * row1.xyz + row2.xyz * row2.xyz, 1e-12);
  vec3 facing = normalize(normal * (hull ? inversesqrt(squares) : 1.0 / squares) * mat3(row0.xyz, row1.xyz, row2.xyz));
  vec3 seen = worldToView * facing;

  vec4 color = shading == silhouette ? tint : tint * vertexColor;
  vec3 bright = color.rgb, dark = color.rgb;
  float light = 1.0;
  if (hull) {
    gl_Position.xy += seen.xy * pixel * clamp(outline.w * lineWidth.x, lineWidth.y, lineWidth.z) * gl_Position.w;
    bright = dark = outline.rgb;
  } else if (point.w == litRole && shading <= studio) {
    bool outdoors = shading == toon;
    light = outdoors ? dot(facing, toSun) : dot(seen, vec3(-0.42, 0.5, -0.76));
    bright *= (outdoors ? sunColor : vec3(1.0)) * (0.8 + 0.26 * light);
    dark *= (outdoors ? shadeColor : vec3(0.72, 0.66, 0.76)) * (1.0 + 0.16 * light);
  }
  if (shading == toon) {
    float fog = fogColor.a * clamp(((worldToView * (world - eye)).z - fogRange.x) * fogRange.y, 0.0, 1.0);
    bright = mix(bright, fogColor.rgb, fog);
    dark = mix(dark, fogColor.rgb, fog);
  }
  lit = vec4(bright * color.a, shading == additive ? 0.0 : color.a);
  shaded = vec4(dark * color.a, light * 14.0 - 1.6);
#ifdef TEXTURED
  vec2 planar = (abs(normal.y) > 0.99 ? point.xz : point.xy) + 0.5;
  uv = vec2(0.0, 1.0) + vec2(1.0, -1.0) * (textureRect.xy + planar * textureRect.zw);
#endif
}
)";

// The step from shade to light is sharp: `shaded.a` is `light * 14 - 1.6`, which passes 0 at a
// light of about 0.11 and 1 at about 0.19. Surfaces without shading keep a light of 1, which gives
// 12.4 and is clamped to fully lit.
constexpr std::string_view fragmentShader = R"(
in vec4 lit;
in vec4 shaded;
#ifdef TEXTURED
in vec2 uv;
uniform sampler2D image;
#endif
out vec4 result;

void main() {
  result = vec4(mix(shaded.rgb, lit.rgb, clamp(shaded.a, 0.0, 1.0)), lit.a);
#ifdef TEXTURED
  result *= texture(image, uv);
#endif
}
)";

// Locations 3 to 9 of the vertex shader, which advance by instance: six `vec4` and then the float
// `shading`.
constexpr GLuint firstInstanceAttribute = 3;
constexpr GLuint instanceAttributes = 7;
// An outline's width in pixels of a picture 720 high.
constexpr float thinnestLine = 1.7f, thickestLine = 7, referenceHeight = 720;

// The define may stand first here because `Gl::Program` puts the `#version` line in front of it.
std::string WithTexture(std::string_view shader) { return "#define TEXTURED\n" + std::string(shader); }

// The attribute keeps the buffer that is bound to `GL_ARRAY_BUFFER` at this moment, so the right
// one must be bound before the call.
void Point(GLuint attribute, GLint floats, GLsizei stride, size_t offset) {
  glEnableVertexAttribArray(attribute);
  // With a buffer bound, GL takes the offset into it in the pointer's place.
  glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

// Replaces the buffer's whole contents and leaves it bound, which the calls to `Point` in the
// `Buffers` constructor rely on.
template <class T>
void Upload(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

void SetUniforms(const Gl::Program& program, const View& view, const Lighting& lighting, Vec2 viewportSize) {
  // The angles tell where the light goes, so the axis is negated to point back at the sun.
  const Vec3 toSun = FromAngles(lighting.sunAngles) * -Axis::forward;
  // Line widths grow with the picture but do not shrink: at a height of 1440 the limits are 3.4
  // and 14 pixels, and at 360 they are still 1.7 and 7.
  const float zoom = std::max(viewportSize.y / referenceHeight, 1.f);
  program.Use();
  glUniformMatrix4fv(program.Uniform("worldToClip"), 1, GL_FALSE, glm::value_ptr(view.worldToClip));
  glUniformMatrix3fv(program.Uniform("worldToView"), 1, GL_FALSE,
                     glm::value_ptr(glm::mat3_cast(glm::inverse(view.rotation))));
  glUniform3fv(program.Uniform("eye"), 1, glm::value_ptr(view.position));
  glUniform3fv(program.Uniform("toSun"), 1, glm::value_ptr(toSun));
  glUniform3f(program.Uniform("sunColor"), lighting.sunColor.r, lighting.sunColor.g, lighting.sunColor.b);
  glUniform3f(program.Uniform("shadeColor"), lighting.shadeColor.r, lighting.shadeColor.g, lighting.shadeColor.b);
  const Color fog = lighting.fogColor;
  glUniform4f(program.Uniform("fogColor"), fog.r, fog.g, fog.b, fog.a);
  // The second number is one over the fog's depth, so that the shader only multiplies. From 124 to
  // 150 it is 1/26, and a distance of 137 gets half the fog. The lower limit avoids dividing by 0
  // when start and end meet.
  glUniform2f(program.Uniform("fogRange"), lighting.fogStart, 1 / std::max(lighting.fogEnd - lighting.fogStart, 0.01f));
  // Clip space is 2 across, so this is the size of one pixel in it.
  glUniform2f(program.Uniform("pixel"), 2 / viewportSize.x, 2 / viewportSize.y);
  glUniform3f(program.Uniform("lineWidth"), view.focalLength * viewportSize.y / 2, thinnestLine * zoom,
              thickestLine * zoom);
}

// A sprite that is missing or broken is logged and replaced by a tiny bitmap, so that the frame
// goes on. `BindTexture` keeps the result, so the error does not come back with each frame.
Bitmap LoadBitmap(std::string_view sprite) {
  try {
    if (const auto asset = Assets::Load(AssetKind::Sprite, sprite)) return RenderSprite(*asset);
    Log::Error("There is no sprite \"{}\"", sprite);
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
  }
  return {1, 1};
}

// Blended batches are still tested against the depth but do not write it, or they would hide what
// is drawn behind them later. Cards and decals have no inside, so they show from both sides.
// Mirroring turns clockwise triangles anticlockwise, and the front face follows.
void SetState(const Batch::Key& key) {
  const bool opaque = key.blend == Batch::Blend::Opaque;
  (opaque ? glDisable : glEnable)(GL_BLEND);
  glDepthMask(opaque);
  (key.shape->geometry.form == Geometry::Form::Solid ? glEnable : glDisable)(GL_CULL_FACE);
  glFrontFace(key.mirrored ? GL_CCW : GL_CW);
}

}  // namespace

// The hull's indices come after the solid's in one buffer, so that a draw includes or drops the
// outline by its index count alone.
BatchPainter::Buffers::Buffers(const Shape& shape) {
  std::vector<uint32_t> all = shape.geometry.triangles;
  all.insert(all.end(), shape.geometry.hullTriangles.begin(), shape.geometry.hullTriangles.end());
  // Bound before the uploads, since the vertex array records the index buffer and the attributes
  // set below.
  glBindVertexArray(layout);
  Upload(GL_ELEMENT_ARRAY_BUFFER, indices, all, GL_STATIC_DRAW);
  Upload(GL_ARRAY_BUFFER, vertices, shape.geometry.vertices, GL_STATIC_DRAW);
  Point(0, 4, sizeof(Vertex), offsetof(Vertex, position));
  Point(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
  Point(2, 4, sizeof(Vertex), offsetof(Vertex, color));
  // Only the step is set here. The pointers change with each batch and are set in `Draw`.
  for (GLuint i = 0; i < instanceAttributes; ++i) glVertexAttribDivisor(firstInstanceAttribute + i, 1);
}

BatchPainter::BatchPainter()
    : plain(vertexShader, fragmentShader), textured(WithTexture(vertexShader), WithTexture(fragmentShader)) {}

void BatchPainter::Draw(MeshList& list, const Lighting& lighting, Vec2 viewportSize) {
  const std::vector<Batch> batches = list.TakeBatches();
  if (batches.empty()) return;
  std::vector<Instance> all;
  for (const Batch& batch : batches) all.insert(all.end(), batch.instances.begin(), batch.instances.end());
  Upload(GL_ARRAY_BUFFER, instances, all, GL_STREAM_DRAW);
  // Uniforms belong to a program, so each of the two needs its own copy.
  for (const Gl::Program* program : {&plain, &textured}) SetUniforms(*program, list.view, lighting, viewportSize);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // The shaders give colours already multiplied by alpha, hence `GL_ONE`. Additive shading writes
  // an alpha of 0, which keeps all of the background and adds to it.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  size_t drawn = 0;
  for (const Batch& batch : batches) {
    // With batches of 3 and 2 instances, the first starts at 0 and the second at 3.
    Draw(batch, drawn);
    drawn += batch.instances.size();
  }
  // The last batch may have turned depth writes off, and clearing the depth buffer would then do
  // nothing.
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(0);
}

void BatchPainter::Draw(const Batch& batch, size_t firstInstance) {
  const Batch::Key& key = batch.key;
  SetState(key);
  (key.texture.empty() ? plain : textured).Use();
  if (!key.texture.empty()) BindTexture(key.texture);

  // The buffers are built when an id is first seen and are not refreshed, so a changed geometry
  // needs a new id.
  glBindVertexArray(buffers.try_emplace(key.shape->id, *key.shape).first->second.layout);
  // A new `Buffers` leaves its own vertices bound, so the instances must be bound after it.
  glBindBuffer(GL_ARRAY_BUFFER, instances);
  for (GLuint i = 0; i < instanceAttributes; ++i) {
    const GLint floats = i + 1 < instanceAttributes ? 4 : 1;
    // OpenGL ES 3.0 has no draw call that takes a first instance, so the pointers are moved to it
    // instead. Within an instance, attribute 3 lies at byte 0 and attribute 9 at byte 96, given a
    // `Vec4` of 16 bytes.
    Point(firstInstanceAttribute + i, floats, sizeof(Instance), firstInstance * sizeof(Instance) + i * sizeof(Vec4));
  }
  const Geometry& geometry = key.shape->geometry;
  const size_t count = geometry.triangles.size() + (key.outlined ? geometry.hullTriangles.size() : 0);
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(batch.instances.size()));
  ++Gl::drawCalls;
}

void BatchPainter::BindTexture(std::string_view sprite) {
  const auto [texture, isNew] = textures.try_emplace(std::string(sprite), Gl::Name::Kind::Texture);
  // The sampler `image` is not set anywhere here, so it reads unit 0, the initial value of a
  // uniform.
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture->second);
  if (!isNew) return;
  const Bitmap bitmap = LoadBitmap(sprite);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               bitmap.pixels.data());
  // The filter below reads from mipmaps, and without them the texture would be incomplete.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}
