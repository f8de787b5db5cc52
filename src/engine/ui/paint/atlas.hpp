// The texture that glyphs and sprites share, filled as they are first drawn.
#pragma once

#include <list>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/assets/asset.hpp"
#include "engine/render/gl.hpp"
#include "engine/ui/geometry.hpp"
#include "engine/ui/text/font.hpp"

// A part of a texture; `uv.min` is at the bottom left of what it shows. Nothing, when the texture is 0.
struct Patch {
  unsigned texture = 0;
  Area uv;
};

class Atlas {
 public:
  struct Glyph {
    Patch patch;
    Area area;  // from the pen, in pixels
  };

  Atlas();

  unsigned texture() const { return sheet; }
  const Patch& White() const { return white; }
  const Glyph& GlyphOf(Typeface face, char32_t code, int pixelSize, float outline);
  // At least as fine as asked. A large one gets a texture of its own.
  Patch SpriteOf(const Sprite& sprite, float pixelsPerUnit);

  // Something did not fit, and was left out until the next `Clear`.
  bool IsFull() const { return full; }
  void Clear();

 private:
  struct Shelf {
    int top, height, used;
  };

  Patch Add(const Bitmap& bitmap);
  Patch AddApart(const Bitmap& bitmap);
  Shelf* ShelfFor(int width, int height);

  Gl::Name sheet{Gl::Name::Kind::Texture};
  int side = 0;
  std::vector<Shelf> shelves;
  std::list<Gl::Name> texturesApart;
  size_t pixelsApart = 0;
  bool full = false;

  Patch white;
  std::unordered_map<uint64_t, Glyph> glyphs;
  std::unordered_map<std::string, std::map<int, Patch>> sprites;  // by level of detail
  std::set<std::string> reportedMissing;
};
