/*
 * Renders glyphs and sprites on first request, packs them into shelves on one texture and
 * remembers where they went. Sprites that come out large get a texture of their own. Nothing is
 * dropped singly: when room or budget runs out, `full` is raised, and Clear forgets everything at
 * once. It needs a current GL context from construction on.
 */
#include "engine/ui/paint/atlas.hpp"

#include <GLES3/gl3.h>

#include "base/log.hpp"
#include "engine/ui/paint/sprite_art.hpp"

namespace {

constexpr int largestSheet = 4096;
constexpr int largestShared = 768;
// At four bytes a pixel this comes to 192 MiB.
constexpr size_t budgetApart = 48 << 20;  // pixels
constexpr int shelfStep = 8;
constexpr float levelsPerOctave = 2;
constexpr float outlineSteps = 8;  // for each pixel

void Allocate(unsigned texture, int width, int height, const void* pixels) {
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // The default minifying filter expects mipmaps; as only level 0 is uploaded, the texture would
  // be incomplete without this.
  for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
  for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
}

// Repeats the outermost pixels, so that filtering never reaches a neighbour on the sheet.
Bitmap WithGutter(const Bitmap& bitmap) {
  Bitmap result(bitmap.width + 2, bitmap.height + 2);
  for (int y = 0; y < result.height; ++y) {
    for (int x = 0; x < result.width; ++x) {
      result.At(x, y) = bitmap.At(std::clamp(x - 1, 0, bitmap.width - 1), std::clamp(y - 1, 0, bitmap.height - 1));
    }
  }
  return result;
}

}  // namespace

Atlas::Atlas() {
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
  side = std::min(side, largestSheet);
  Allocate(sheet, side, side, nullptr);
  // Has to follow the allocation, since it uploads the white dot to the sheet.
  Clear();
}

// Patches and glyph references handed out earlier are void after this. `reportedMissing` stays, so
// a missing sprite is not logged again.
void Atlas::Clear() {
  shelves.clear();
  glyphs.clear();
  sprites.clear();
  texturesApart.clear();
  pixelsApart = 0;
  full = false;

  Bitmap dot(1, 1);
  dot.pixels[0].fill(255);
  white = Add(dot);
}

const Atlas::Glyph& Atlas::GlyphOf(Typeface face, char32_t code, int pixelSize, float outline) {
  // Rounds the outline down to eighths of a pixel so that near-equal widths share an entry: 1.3
  // becomes 10 steps, or 1.25. The cap keeps the steps within their byte of the key.
  const auto steps = static_cast<uint8_t>(std::min(outline * outlineSteps, 255.f));
  // The code takes the upper 32 bits, then come size, steps and face. A size of 32768 or more
  // would spill into the code.
  const uint64_t key = uint64_t{code} << 32 | pixelSize << 16 | steps << 8 | static_cast<int>(face);
  const auto [entry, isNew] = glyphs.try_emplace(key);
  if (!isNew) return entry->second;

  auto [bitmap, topLeft] = Font::Render(face, code, pixelSize);
  // The empty entry stays in the map, so a glyph without pixels is not rendered again.
  if (bitmap.IsEmpty()) return entry->second;
  const float radius = steps / outlineSteps;
  const int margin = static_cast<int>(std::ceil(radius)) + 2;
  bitmap = bitmap.Padded(margin);
  if (radius > 0) {
    // The glyph goes back on top for the sake of emoji, which have colours of their own.
    Bitmap grown = bitmap.Silhouette(Colors::white, radius);
    grown.Draw(bitmap, 0, 0);
    bitmap = std::move(grown);
  }
  // `topLeft` belongs to the unpadded glyph. With (1, 10), a glyph of 8 by 12 and a margin of 4,
  // the padded height is 20 and the corner is (-3, -6).
  const Vec2 bottomLeft = topLeft + Vec2(-margin, margin - bitmap.height);
  return entry->second = {Add(bitmap), {bottomLeft, bottomLeft + Vec2(bitmap.width, bitmap.height)}};
}

Patch Atlas::SpriteOf(const Sprite& sprite, float pixelsPerUnit) {
  constexpr float tolerance = 0.15f;
  // Two levels double the scale. 1.5 gives 1.17 - 0.15, rounded up to level 2, which renders at 2.
  // The tolerance lets 1.05 stay at level 0 instead of rendering anew for a slight enlargement.
  const int level = std::ceil(std::log2(std::clamp(pixelsPerUnit, 0.125f, 4.f)) * levelsPerOctave - tolerance);
  auto& levels = sprites[sprite.name];
  if (const auto known = levels.find(level); known != levels.end()) return known->second;

  try {
    if (const auto data = Assets::Load(AssetKind::Sprite, sprite.name)) {
      const Bitmap bitmap = RenderSprite(*data, std::exp2(level / levelsPerOctave));
      return levels[level] = std::max(bitmap.width, bitmap.height) > largestShared ? AddApart(bitmap) : Add(bitmap);
    }
  } catch (const ContentError& error) {
    Log::Error("{}", error.what());
    // Indexing stores an empty patch, so broken content is not loaded and logged again before the
    // next Clear.
    return levels[level];
  }
  if (reportedMissing.insert(sprite.name).second) Log::Error("There is no sprite \"{}\"", sprite.name);
  return {};
}

// Heights are rounded up to steps of 8, so 34 becomes 40 and accepts shelves from 40 to 60; taller
// ones would waste too much. The pointer holds only until another shelf is added.
Atlas::Shelf* Atlas::ShelfFor(int width, int height) {
  height = (height + shelfStep - 1) / shelfStep * shelfStep;
  for (Shelf& shelf : shelves) {
    if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.used + width <= side) return &shelf;
  }
  const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
  return top + height <= side && width <= side ? &shelves.emplace_back(Shelf{top, height, 0}) : nullptr;
}

Patch Atlas::Add(const Bitmap& bitmap) {
  const Bitmap padded = WithGutter(bitmap);
  Shelf* shelf = ShelfFor(padded.width, padded.height);
  if (!shelf) {
    full = true;
    return {};
  }
  glBindTexture(GL_TEXTURE_2D, sheet);
  glTexSubImage2D(GL_TEXTURE_2D, 0, shelf->used, shelf->top, padded.width, padded.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  padded.pixels.data());
  const Vec2 topLeft(shelf->used + 1, shelf->top + 1);
  shelf->used += padded.width;
  // Bitmaps start at their top row, so the bottom of the picture has the larger v, and `uv.min.y`
  // is above `uv.max.y`.
  return {sheet, {(topLeft + Vec2(0, bitmap.height)) / Vec2(side), (topLeft + Vec2(bitmap.width, 0)) / Vec2(side)}};
}

Patch Atlas::AddApart(const Bitmap& bitmap) {
  const unsigned texture = texturesApart.emplace_back(Gl::Name::Kind::Texture);
  Allocate(texture, bitmap.width, bitmap.height, bitmap.pixels.data());
  pixelsApart += bitmap.pixels.size();
  // The patch is still valid when this goes over budget; the flag only asks for a Clear.
  full |= pixelsApart > budgetApart;
  return {texture, {{0, 1}, {1, 0}}};
}
