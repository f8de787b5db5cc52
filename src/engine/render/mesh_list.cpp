/*
 * Walks a node tree and lets its drawables add instances, which are gathered into batches that
 * agree in shape, texture, blending, outline and mirroring. Collect keeps track of the current
 * model and calls Draw, which comes back through Sees, Nearer and Add. TakeBatches then sorts the
 * result and leaves the list empty. The batches hold pointers to shapes and views of texture
 * names, so both must outlive them.
 */
#include "engine/render/mesh_list.hpp"

#include "engine/render/mesh.hpp"
#include "engine/render/shapes.hpp"
#include "engine/ui/canvas.hpp"

namespace {

bool IsScreenCanvas(const std::unique_ptr<Component>& component) {
  const auto* canvas = dynamic_cast<const Canvas*>(component.get());
  return canvas && canvas->space == Canvas::Space::Screen;
}

Batch::Blend BlendOf(const Shape& shape, const Paint& paint, bool textured) {
  if (paint.shading == Shading::Additive) return Batch::Blend::Additive;
  const bool cutOut = textured && shape.geometry.form != Geometry::Form::Solid;
  // A flat shape with a texture is blended even at full opacity, while a textured solid stays
  // opaque unless it is soft or its colour is translucent.
  return shape.soft || cutOut || paint.color.a < 1 ? Batch::Blend::Alpha : Batch::Blend::Opaque;
}

// Solids go before the ground that they hide. What is blended goes from the ground up, as cameras look down.
std::tuple<Batch::Blend, float, int> DrawOrder(const Batch& batch) {
  // The height of the first instance stands for the whole batch. Opaque batches at heights 0 and 2
  // get the keys 0 and -2, so the higher one goes first; blended ones keep 0 and 2.
  const float height = batch.instances.front().rows[1].w;
  return {batch.key.blend, batch.key.blend == Batch::Blend::Opaque ? -height : height, batch.key.shape->id};
}

}  // namespace

MeshList::MeshList(const View& view) : view(view) {
  const Mat4 rows = glm::transpose(view.worldToClip);
  // A point is inside when -w < x < w and -w < y < w in clip space, which gives these four planes
  // from the rows of the matrix. Depth is not tested.
  sidePlanes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
  for (Vec4& plane : sidePlanes) plane /= Length(plane);
}

void MeshList::Collect(const Node& root, LayerMask layers) {
  if (!root.IsSelfShown() || std::ranges::any_of(root.rawComponents(), IsScreenCanvas)) return;
  // Put back at the end, so that a model found here does not pass to the node's siblings.
  const Model* const outerModel = currentModel;
  for (const auto& component : root.rawComponents()) {
    if (const auto* model = dynamic_cast<const Model*>(component.get())) currentModel = model;
  }
  // The layer decides about this node's own drawables alone; its children are visited either way.
  if (layers.Has(root.layer)) {
    for (const auto& component : root.rawComponents()) {
      auto* drawable = dynamic_cast<Drawable*>(component.get());
      if (drawable && drawable->IsActive()) drawable->Draw(*this);
    }
  }
  for (const auto& child : root.rawChildren()) Collect(*child, layers);
  currentModel = outerModel;
}

std::vector<Batch> MeshList::TakeBatches() {
  // The places are indices into the batches, so they must go when the batches do.
  places.clear();
  std::ranges::sort(batches, {}, DrawOrder);
  return std::exchange(batches, {});
}

bool MeshList::Sees(Vec3 center, float radius) const {
  return std::ranges::all_of(sidePlanes, [&](Vec4 plane) { return glm::dot(plane, Vec4(center, 1)) > -radius; });
}

Vec3 MeshList::Nearer(Vec3 point, float distance) const {
  return point + (view.focalLength > 0 ? Normalized(view.position - point) : view.rotation * -Axis::forward) * distance;
}

void MeshList::Add(const Shape& shape, const Mat4& matrix, const Paint& paint) {
  if (paint.color.a <= 0 || shape.geometry.triangles.empty()) return;
  const std::string_view texture = paint.texture ? std::string_view(paint.texture->name) : std::string_view();
  const Batch::Blend blend = BlendOf(shape, paint, !texture.empty());
  const bool outlined = paint.outline > 0 && blend == Batch::Blend::Opaque && !shape.geometry.hullTriangles.empty();
  const Mat4 rows = glm::transpose(matrix);
  const Color line = paint.outlineColor;
  // A negative determinant reverses the winding of the triangles, so mirrored instances cannot
  // share a batch with the others.
  BatchOf({&shape, texture, blend, outlined, glm::determinant(glm::mat3(matrix)) < 0})
      .instances.push_back({{rows[0], rows[1], rows[2]},
                            paint.color,
                            {line.r, line.g, line.b, paint.outline},
                            paint.textureRect,
                            static_cast<float>(paint.shading)});
}

Batch& MeshList::BatchOf(const Batch::Key& key) {
  for (auto [place, end] = places.equal_range(key.shape); place != end; ++place) {
    if (batches[place->second].key == key) return batches[place->second];
  }
  places.emplace(key.shape, batches.size());
  // The reference holds until the next batch is added, as the vector may then move.
  return batches.emplace_back(Batch{key});
}
