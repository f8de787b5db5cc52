// Solid things, flat decals and billboards, and models that are made of several meshes.
#pragma once

#include "engine/render/drawable.hpp"
#include "engine/render/piece.hpp"

class Model;
struct Paint;
struct Shape;

// What meshes and models have in common.
class Surface : public Drawable {
 public:
  VYR_COMPONENT(Surface, Drawable, outline, outlineColor);

  // The width at a distance of 1 from the camera, so that it does not shrink with distance; 0 for none.
  float outline = 0;
  Color outlineColor = Color::Bytes(40, 28, 30);
};

// One shape, any number of pieces, or both. The shape and the pieces are read when it is first drawn.
class Mesh : public Surface {
 public:
  VYR_COMPONENT(Mesh, Surface, shape, size, offset, piece, billboard, textureOffset, textureScale);

  void Draw(MeshList& list) override;

  ShapeName shape;
  Vec3 size{1};
  Vec3 offset{0};
  std::vector<Piece> piece;
  bool billboard = false;  // always faces the camera
  Vec2 textureOffset{0};   // from the bottom left corner
  Vec2 textureScale{1};

 private:
  struct Placed {
    const Shape* shape;
    Mat4 matrix;
    Color color;
    bool outlined;
    bool glows;
  };

  void Place();
  void Place(const Piece& source);
  Paint OwnPaint(const Model* model) const;

  std::vector<Placed> placed;
  float reach = 0;
};

// Makes the toon-shaded meshes at and below its node one body: they take its tint, shading, outline and texture, and
// are hidden while it is disabled. Unlit and additive meshes, such as an effect in a hand, keep to themselves.
class Model : public Surface {
 public:
  VYR_COMPONENT(Model, Surface);

  Model() { outline = 0.0002f; }

  bool TintsChildren() const override { return true; }
  void Draw(MeshList&) override {}
};
