// Primitives and <shape> assets, ready to draw.
#pragma once

#include "engine/reflect/schema.hpp"
#include "engine/render/geometry.hpp"
#include "engine/render/piece.hpp"

struct Shape {
  // Made on first use, and kept as long as the world. One that is missing or malformed is logged, and empty.
  static const Shape& Named(const ShapeName& name);
  // For the packer. Throws `ContentError`.
  static void Check(const Element& asset, const AssetObserver& observer);

  Geometry geometry;
  int id = 0;  // never used twice in a process
  float radius = 0;
  bool soft = false;       // has vertices that show what is behind
  bool symmetric = false;  // is its own mirror image
};

// Where the piece's twin is. A symmetric shape is only moved, so that both can be drawn in one call.
Mat4 Mirrored(const Mat4& placement, const Shape& shape);
