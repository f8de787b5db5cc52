// What one view shows, culled and sorted into batches that each take one draw call.
#pragma once

#include <array>
#include <unordered_map>

#include "engine/render/drawable.hpp"

class Model;
struct Shape;

struct View {
  Mat4 worldToClip{1};
  Quat rotation = noRotation;
  Vec3 position{0};
  float focalLength = 0;  // in half heights of the picture; 0 without perspective
};

// How one shape is to look.
struct Paint {
  Color color;
  Shading shading = Shading::Toon;
  const Sprite* texture = nullptr;
  Vec4 textureRect{0, 0, 1, 1};  // offset and scale
  float outline = 0;
  Color outlineColor;
};

// As the shader reads it.
struct Instance {
  std::array<Vec4, 3> rows;
  Color color;
  Vec4 outline;  // colour and width
  Vec4 textureRect;
  float shading;
};

struct Batch {
  enum class Blend { Opaque, Alpha, Additive };

  struct Key {
    const Shape* shape;
    std::string_view texture;
    Blend blend;
    bool outlined;
    bool mirrored;

    bool operator==(const Key&) const = default;
  };

  Key key;
  std::vector<Instance> instances;
};

// Lives for one frame, in which the scene must not change.
class MeshList {
 public:
  explicit MeshList(const View& view);

  // Gathers what is shown at and below the node. The subtrees of screen canvases are left to the interface.
  void Collect(const Node& root, LayerMask layers);
  bool IsEmpty() const { return batches.empty(); }
  // In the order to draw them.
  std::vector<Batch> TakeBatches();

  // For drawables.
  bool Sees(Vec3 center, float radius) const;
  // The point moved toward the viewer. A glow is drawn from its near side, or the ground would cut it off.
  Vec3 Nearer(Vec3 point, float distance) const;
  void Add(const Shape& shape, const Mat4& matrix, const Paint& paint);
  const Model* model() const { return currentModel; }  // the nearest at or above the node being drawn

  const View view;

 private:
  Batch& BatchOf(const Batch::Key& key);

  std::array<Vec4, 4> sidePlanes;
  std::vector<Batch> batches;
  std::unordered_multimap<const Shape*, size_t> places;
  const Model* currentModel = nullptr;
};
