// Text broken into lines of placed glyphs. It needs no renderer.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/math.hpp"
#include "engine/ui/text/font.hpp"

struct TextStyle {
  Typeface face = Typeface::Body;
  float size = 22;
  float scale = 1;  // of every size, those in tags too
  float lineSpacing = 1;
  float width = 0;          // where lines break; 0 never breaks them
  float hangingIndent = 0;  // how far in the rows that a break at the width starts begin, so they read as one line
  float alignment = 0;      // from 0, left, to 1, right
  bool rich = true;         // <color=#RRGGBB>, <size=20> and <br>; a tag without its partner shows as text

  bool operator==(const TextStyle&) const = default;
};

struct TextBlock {
  struct Glyph {
    char32_t code;
    float size;
    std::optional<Color> color;
    Vec2 pen{0};  // on the baseline, from the block's top left
    float advance = 0;
  };

  static TextBlock Shape(std::string_view text, const TextStyle& style);

  std::vector<Glyph> glyphs;  // one for each character, blanks and line ends too
  Vec2 size{0};
  Vec2 endPen{0};
  int lineCount = 0;
  bool splitsWord = false;
};
