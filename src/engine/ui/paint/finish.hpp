// What a sprite's layer gets after it is drawn: texture, relief, outline and shadow.
#pragma once

#include "engine/reflect/describe.hpp"
#include "engine/ui/geometry.hpp"
#include "engine/ui/paint/bitmap.hpp"

// Lengths are in canvas units, and the light comes from above.
struct Finish {
  VYR_RECORD(Finish, grey, tint, grain, grainSize, bevel, inset, outline, outlineColor, blur, shadow, glow, glowColor);

  // The grain repeats after `period`, so that a tiled sprite has no seams.
  void ApplyTo(Bitmap& layer, float pixelsPerUnit, Vec2 period) const;

  bool grey = false;  // before the tint
  Color tint;
  float grain = 0;  // how much its brightness varies
  Vec2 grainSize{8};
  float bevel = 0;  // the width of a raised edge
  float inset = 0;  // the width of an inner shadow
  float outline = 0;
  Color outlineColor = Color::Bytes(30, 18, 10);
  float blur = 0;
  float shadow = 0;
  float glow = 0;
  Color glowColor = Color::Bytes(255, 220, 130);
};
