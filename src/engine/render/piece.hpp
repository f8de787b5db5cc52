// Shapes by name, and the placed and coloured pieces that meshes and authored shapes are made of.
#pragma once

#include <string>

#include "engine/math/color.hpp"
#include "engine/math/math.hpp"
#include "engine/reflect/describe.hpp"

struct ReadContext;

// A primitive (docs/figures.md lists them) or a <shape> asset.
struct ShapeName {
  std::string name;
};

void Parse(ShapeName& field, std::string_view text, ReadContext& context);

struct Piece {
  VYR_RECORD(Piece, shape, pos, rot, size, color, mirror, outlined, glows);

  Mat4 Placement() const;

  ShapeName shape{"sphere"};
  Vec3 pos{0};
  Vec3 rot{0};
  Vec3 size{1};
  Color color;
  bool mirror = false;  // has a twin on the other side of x = 0
  bool outlined = true;
  bool glows = false;  // takes no light
};
