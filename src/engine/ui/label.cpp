/*
 * Turns text into placed glyphs and paints them in layers. Text comes from SetText or from a term
 * through the shared translator, and both end in Rewrite, which drops the cached sizes and shape.
 * Measure and Block then shape the text again when they are next asked. Block may shrink the
 * letters to fit, while the measured sizes are those of full-size letters.
 */
#include "engine/ui/label.hpp"

#include "engine/scene/world.hpp"
#include "engine/ui/paint/paint_list.hpp"

namespace {

constexpr float shrinkStep = 0.93f;
constexpr float smallestScale = 0.5f;
// The typefaces are on the light side for a game, so strokes are thickened by this share of the size.
constexpr float bodyWeight = 0.014f;
constexpr float titleWeight = 0.028f;
constexpr Color shadowColor{0, 0, 0, 0.6f};

struct Translation : System {
  Label::Translator translate;
};

bool FitsIn(const TextBlock& block, Vec2 room) {
  constexpr float slack = 2;
  return block.size.x <= room.x + slack && (block.lineCount <= 1 || block.size.y <= room.y + slack);
}

}  // namespace

void Label::SetTranslator(Translator translator) {
  // Stored before the loop, because each Translate reads it back from the world. Labels that
  // attach later pick it up in OnAttach.
  World::Use<Translation>().translate = std::move(translator);
  for (const Ref<Label>& label : World::Root().GetAllBelow<Label>(Among::All)) label->Translate();
}

void Label::OnAttach() {
  Graphic::OnAttach();
  Translate();
}

void Label::SetText(std::string text) {
  // Without a term, Translate returns early, so a change of language leaves this text alone.
  term = {};
  Rewrite(std::move(text));
}

void Label::SetRich(bool isRich) {
  if (std::exchange(rich, isRich) != isRich) Reshape();
}

void Label::Translate() {
  if (!term) return;
  const Translator& translate = World::Use<Translation>().translate;
  Rewrite(translate ? translate(term.name) : term.name);
}

void Label::Rewrite(std::string text) {
  if (text == content) return;
  content = std::move(text);
  Reshape();
}

// Needed after any change of text or style that alters the shape, since the caches are compared by
// room or width only and would otherwise pass for current.
void Label::Reshape() {
  shapedFor.reset();
  naturalWidth.reset();
  naturalSize.reset();
  rect().ContentChanged();
}

TextStyle Label::Style(float width) const {
  return {.face = face,
          .size = letterSize,
          .lineSpacing = lineSpacing,
          .width = wrap ? width : 0,
          .hangingIndent = hangingIndent,
          .alignment = PointOf(align).x,
          .rich = rich};
}

Vec2 Label::PreferredSize(float width) const { return glm::ceil(TextBlock::Shape(content, Style(width)).size); }

float Label::Measure(Dimension dimension) {
  if (dimension == Horizontal) {
    if (!naturalWidth) naturalWidth = PreferredSize(maxWidth).x;
    return maxWidth > 0 ? std::min(*naturalWidth, maxWidth) : *naturalWidth;
  }
  // Height depends on where the lines break, so this reads the width that the rectangle already
  // has. The width has to be settled before the height is measured.
  const float width = rect().lastBounds().size().x;
  if (!naturalSize || naturalSize->x != width) naturalSize = Vec2(width, PreferredSize(width).y);
  return naturalSize->y;
}

const TextBlock& Label::Block() {
  const Vec2 room = rect().size();
  if (shapedFor == room) return block;
  shapedFor = room;

  TextStyle style = Style(room.x);
  block = TextBlock::Shape(content, style);
  // On a label of a line or two, smaller letters read better than a broken word.
  const bool isShort = !rect().Fits(Vertical) && room.y < 3 * letterSize * Font::lineHeight;
  // The limit is tested before each step: from a scale of 1, at most ten steps run, the last one
  // from about 0.52 to 0.48. Text that still overflows then is kept as it is.
  while (shrink && style.scale > smallestScale && (!FitsIn(block, room) || (isShort && block.splitsWord))) {
    style.scale *= shrinkStep;
    block = TextBlock::Shape(content, style);
  }
  return block;
}

// Moves from the aligned point of the bounds to the top left corner of the text. With Center,
// bounds from (0, 0) to (200, 100) and a block of 80 by 20 give (100, 50) + (-40, 10) = (60, 60).
Vec2 Label::BlockOrigin() {
  const Vec2 size = Block().size;
  const Vec2 point = PointOf(align);
  return rect().lastBounds().At(point) + size * (Vec2(0, 1) - point) + scroll;
}

void Label::Paint(PaintList& list) {
  if (content.empty() || color.a <= 0) return;
  // This also shapes the text if needed, so it has to come before the loops that read `block`
  // directly.
  const Vec2 origin = BlockOrigin();
  const float weight = face == Typeface::Title ? titleWeight : bodyWeight;
  const auto paintAll = [&](Color ink, float outline, float drop) {
    ink.a *= color.a;
    for (const auto& glyph : block.glyphs) {
      list.AddGlyph(glyph.code, glyph.size, origin + glyph.pen - Vec2(0, drop),
                    {face, ink, ink, outline + weight * glyph.size});
    }
  };

  const float outline = outlined && outlineColor.a > 0 ? outlineWidth : 0;
  // Each layer covers all glyphs before the next begins, so that the shadow or outline of one
  // letter never lies over its neighbour.
  if (shadow != 0) paintAll(shadowColor, outline, shadow);
  if (outline > 0) paintAll(outlineColor, outline, 0);
  for (const auto& glyph : block.glyphs) {
    const Color ink = glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color;
    list.AddGlyph(glyph.code, glyph.size, origin + glyph.pen, {face, ink, ink * shade, weight * glyph.size});
  }
}
