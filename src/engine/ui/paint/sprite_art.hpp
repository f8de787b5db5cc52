// Turns `<sprite>` assets into pictures: layers of SVG and emoji, or PNG bytes. See docs/interface.md.
#pragma once

#include "engine/assets/assets.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/ui/geometry.hpp"
#include "engine/ui/paint/bitmap.hpp"

// In canvas units.
struct SpriteShape {
  VYR_RECORD(SpriteShape, size, border, overhang, tiled, drawnAt);

  Vec2 size{0};
  Insets border;    // the nine-slice margins, which keep their size
  Insets overhang;  // the part that lies outside an image's rectangle, such as a shadow
  bool tiled = false;
  float drawnAt = 0;  // the width that its layers assume, when that is not its own

  bool IsSliced() const { return tiled || border.total() != Vec2(0); }
};

// These two throw `ContentError`.
SpriteShape ReadSpriteShape(const AssetData& data);
Bitmap RenderSprite(const AssetData& data, float pixelsPerUnit = 1);

// Remembered from one call to the next. Null when no source has the sprite.
const SpriteShape* FindSpriteShape(const Sprite& sprite);
