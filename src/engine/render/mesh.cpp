/*
 * Turns a mesh's own shape and its pieces into placed parts on the first draw, then hands these to
 * the frame's MeshList, each with a matrix and a paint. The parts are kept from then on, so later
 * changes to shape, size, offset or pieces do not show, while the mesh's colour, shading, outline
 * and node matrix are read at each draw. A toon mesh takes its look from the list's current model,
 * if there is one.
 */
#include "engine/render/mesh.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_list.hpp"
#include "engine/render/shapes.hpp"

namespace {

Vec3 ScaleOf(const Mat4& matrix) { return {Length(matrix[0]), Length(matrix[1]), Length(matrix[2])}; }

float Largest(Vec3 vector) { return std::max({vector.x, vector.y, vector.z}); }

}  // namespace

void Mesh::Place() {
  if (!shape.name.empty()) Place({.shape = shape, .pos = offset, .size = size});
  for (const Piece& source : piece) Place(source);
}

void Mesh::Place(const Piece& source) {
  const Shape& found = Shape::Named(source.shape);
  const Mat4 matrix = source.Placement();
  placed.push_back({&found, matrix, source.color, source.outlined, source.glows});
  if (source.mirror) placed.push_back({&found, Mirrored(matrix, found), source.color, source.outlined, source.glows});
  // The radius around the node's origin that holds every part, for culling. A piece 2 away, of
  // radius 0.5 and size 3, needs 2 + 0.5 * 3 = 3.5. Negative sizes count by their absolute value,
  // or they would shrink it.
  reach = std::max(reach, Length(source.pos) + found.radius * Largest(glm::abs(source.size)));
}

Paint Mesh::OwnPaint(const Model* model) const {
  const Surface& leader = model ? static_cast<const Surface&>(*model) : *this;
  return {.color = model ? color * model->color : color,
          .shading = leader.shading,
          .texture = texture ? &texture : &leader.texture,
          .textureRect = {textureOffset, textureScale},
          .outline = leader.outline,
          .outlineColor = leader.outlineColor};
}

void Mesh::Draw(MeshList& list) {
  const Model* model = shading == Shading::Toon ? list.model() : nullptr;
  if (model && !model->IsEnabled()) return;
  if (placed.empty()) Place();

  Mat4 matrix = node().matrix();
  const Vec3 center = matrix[3], scale = ScaleOf(matrix);
  if (!list.Sees(center, reach * Largest(scale))) return;
  if (billboard) {
    const float lift = shading >= Shading::Unlit ? reach * Largest(scale) : 0;
    const Quat facing = list.view.rotation * FromAngles({0, 0, node().localAngles().z});
    matrix = glm::scale(glm::translate(Mat4(1), list.Nearer(center, lift)) * glm::mat4_cast(facing), scale);
  }

  const Paint whole = OwnPaint(model);
  for (const Placed& part : placed) {
    Paint paint = whole;
    // A silhouette drops the colours of mesh and piece, so that the whole body comes out in the
    // model's one colour.
    paint.color = whole.shading == Shading::Silhouette && model ? model->color : whole.color * part.color;
    if (!part.outlined) paint.outline = 0;
    if (part.glows && whole.shading < Shading::Unlit) paint.shading = Shading::Unlit;
    list.Add(*part.shape, matrix * part.matrix, paint);
  }
}
