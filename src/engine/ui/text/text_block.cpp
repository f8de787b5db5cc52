/*
 * Turns text with simple tags into glyphs placed line by line. ReadGlyphs resolves the tags and
 * gives each character its size, colour and advance; Shape cuts that flat list into lines and
 * measures them, and only then sets the pens, since alignment needs the width of the widest line.
 * The lines are spans into block.glyphs, so that vector must not be resized in between. With y up,
 * pens sink below zero as lines descend.
 */
#include "engine/ui/text/text_block.hpp"

#include <utf8cpp/utf8.h>

#include <span>

#include "base/strings.hpp"

namespace {

using Glyph = TextBlock::Glyph;

constexpr float largestSize = 200;

// A run of text, or what looks like a tag.
struct Token {
  enum class Kind { Text, Open, Close, Break };

  std::string_view source;
  Kind kind = Kind::Text;
  std::string_view name;
  std::optional<Color> color;
  std::optional<float> size;
};

// Takes the source with both brackets. An unknown name or a value that does not parse comes back
// as Text, so the player sees it as written.
Token ReadTag(std::string_view source) {
  const std::string_view inner = source.substr(1, source.size() - 2);
  if (inner == "br") return {source, Token::Kind::Break};
  if (inner == "/color" || inner == "/size") return {source, Token::Kind::Close, inner.substr(1)};

  const size_t equals = inner.find('=');
  if (equals == inner.npos) return {source};
  Token tag{source, Token::Kind::Open, inner.substr(0, equals)};
  const std::string_view value = inner.substr(equals + 1);
  if (tag.name == "color") tag.color = Color::Parse(value);
  // A size of 0 is refused and leaves the tag as text; a size of 500 is held to 200.
  if (const auto size = ParseNumber<float>(value); tag.name == "size" && size && *size > 0) {
    tag.size = std::min(*size, largestSize);
  }
  return tag.color || tag.size ? tag : Token{source};
}

// A closing tag matches only the innermost open one. In <color=#FF0000><size=20>x</color> the
// close meets size, so all three tags become text. ReadGlyphs needs this balance: each pop there
// has its push, and the style's own look stays at the bottom.
void DemoteUnpaired(std::vector<Token>& tokens) {
  std::vector<Token*> open;
  for (Token& token : tokens) {
    if (token.kind == Token::Kind::Open) open.push_back(&token);
    if (token.kind != Token::Kind::Close) continue;
    if (!open.empty() && open.back()->name == token.name) {
      open.pop_back();
    } else {
      token.kind = Token::Kind::Text;
    }
  }
  for (Token* token : open) token->kind = Token::Kind::Text;
}

std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  while (!text.empty()) {
    // Searching from 1 steps over an opening bracket and takes at least one byte, so the loop
    // ends. The text a<br> gives a, then <br>.
    const size_t end = std::min(text.find_first_of("<>", 1), text.size());
    const bool isTag = text[0] == '<' && end < text.size() && text[end] == '>';
    tokens.push_back(isTag ? ReadTag(text.substr(0, end + 1)) : Token{text.substr(0, end)});
    text.remove_prefix(tokens.back().source.size());
  }
  DemoteUnpaired(tokens);
  return tokens;
}

std::vector<Glyph> ReadGlyphs(std::string_view text, const TextStyle& style) {
  std::vector<Glyph> glyphs;
  std::vector<Glyph> looks{{.size = style.size * style.scale}};
  const auto add = [&](char32_t code) {
    Glyph& glyph = glyphs.emplace_back(looks.back());
    glyph.code = code;
    glyph.advance = Font::Advance(style.face, code) * glyph.size;
  };

  for (const Token& token : style.rich ? Tokenize(text) : std::vector{Token{text}}) {
    switch (token.kind) {
      case Token::Kind::Text:
        // The decoder throws on malformed UTF-8, so bad bytes are replaced first.
        for (char32_t code : utf8::utf8to32(utf8::replace_invalid(token.source))) add(code);
        break;
      case Token::Kind::Open:
        // The copy lets a nested tag change one property and inherit the other.
        looks.push_back(looks.back());
        if (token.color) looks.back().color = token.color;
        if (token.size) looks.back().size = *token.size * style.scale;
        break;
      case Token::Kind::Close: looks.pop_back(); break;
      case Token::Kind::Break: add('\n'); break;
    }
  }
  return glyphs;
}

// How many of the glyphs make the next line. Blanks may hang over its end.
size_t LineLength(std::span<const Glyph> rest, float width, bool& splitsWord) {
  constexpr float slack = 0.01f;
  float x = 0;
  size_t wordStart = 0;
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i].code == '\n') return i + 1;
    x += rest[i].advance;
    if (rest[i].code == ' ') {
      // With a width of 50 and advances of 10, "abc defg" overflows at e and breaks after the
      // space, at 4.
      wordStart = i + 1;
    } else if (width > 0 && x > width + slack && i > 0) {
      splitsWord |= wordStart == 0;
      // With no space to break at, the word is cut here. As i is above 0, a line takes at least
      // one glyph however narrow the width, and Shape's loop moves on.
      return wordStart > 0 ? wordStart : i;
    }
  }
  return rest.size();
}

struct Line {
  std::span<Glyph> glyphs;
  float width = 0;  // the indent included
  float size = 0;
  float indent = 0;
};

Line MeasureLine(std::span<Glyph> glyphs, bool isLast, float emptySize, float indent) {
  Line line{glyphs, indent, glyphs.empty() ? emptySize : 0, indent};
  float x = indent;
  for (const Glyph& glyph : glyphs) {
    x += glyph.advance;
    // Trailing blanks count only on the last line: "ab " with advances of 10 is 30 wide there and
    // 20 elsewhere.
    if (isLast || (glyph.code != ' ' && glyph.code != '\n')) line.width = x;
    line.size = std::max(line.size, glyph.size);
  }
  return line;
}

}  // namespace

TextBlock TextBlock::Shape(std::string_view text, const TextStyle& style) {
  TextBlock block{ReadGlyphs(text, style)};

  // An indent never takes more than half of a row.
  const float hangingIndent = std::min(style.hangingIndent * style.scale, style.width / 2);
  std::vector<Line> lines;
  std::span<Glyph> rest = block.glyphs;
  // Empty text still makes one line. A final newline makes another: "a\n" gives a line of two
  // glyphs, then an empty one that endPen can stand on.
  for (bool isLast = false, isWrapped = false; !isLast;) {
    const float indent = isWrapped ? hangingIndent : 0;
    const auto glyphs = rest.first(LineLength(rest, style.width - indent, block.splitsWord));
    rest = rest.subspan(glyphs.size());
    isLast = rest.empty() && (glyphs.empty() || glyphs.back().code != '\n');
    isWrapped = !glyphs.empty() && glyphs.back().code != '\n';
    lines.push_back(MeasureLine(glyphs, isLast, style.size * style.scale, indent));
    block.size.x = std::max(block.size.x, lines.back().width);
  }

  float top = 0;
  for (const Line& line : lines) {
    // In a block 100 wide, a line of 60 at alignment 0.5 starts at 20. The width includes the
    // indent, so the indent is added back.
    block.endPen = {(block.size.x - line.width) * style.alignment + line.indent, -top - line.size * Font::ascent};
    for (Glyph& glyph : line.glyphs) {
      glyph.pen = block.endPen;
      block.endPen.x += glyph.advance;
    }
    // Line spacing separates lines but adds nothing below the last: two lines of size 20 at
    // spacing 2 are 50 + 25 = 75 high.
    block.size.y = top + line.size * Font::lineHeight;
    top += line.size * Font::lineHeight * style.lineSpacing;
  }
  block.lineCount = static_cast<int>(lines.size());
  return block;
}
