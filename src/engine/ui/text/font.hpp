// The typefaces: their measures, and pictures of their glyphs.
#pragma once

#include "base/enum.hpp"
#include "engine/math/math.hpp"
#include "engine/ui/paint/bitmap.hpp"

VYR_ENUM(Typeface, int, Body, Title)

namespace Font {

// In units of the font size.
inline constexpr float lineHeight = 1.25f;
inline constexpr float ascent = 0.97f;
float Advance(Typeface face, char32_t code);

struct GlyphPicture {
  Bitmap bitmap;  // white; empty for a blank
  Vec2 topLeft;   // from the pen, in pixels, y up
};
GlyphPicture Render(Typeface face, char32_t code, int pixelSize);

// The emoji in its own colours, cut to its outline. Empty when the font lacks it.
Bitmap RenderEmoji(char32_t code);

}  // namespace Font
