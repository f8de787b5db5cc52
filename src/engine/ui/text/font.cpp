/*
 * Measures and draws single characters with SDL_ttf. Font::Advance and Font::Render both choose a
 * font through FileFor, so a character's width comes from the font that draws it; what no text
 * font has goes to the emoji font, and failing that to a question mark. Advances are cached for
 * each face, while pictures are made anew on each call. The font files open on first use and stay
 * open as function statics.
 */
#include "engine/ui/text/font.hpp"

#include <SDL2/SDL_ttf.h>

#include <unordered_map>

#include "base/log.hpp"
#include "base/unicode.hpp"

namespace {

constexpr std::string_view fontFolder = "/usr/share/fonts/truetype/";
// Advances come in whole pixels, so they are read at a size where that hardly matters.
constexpr int measuringSize = 512;
constexpr float emojiAdvance = 1.15f;
constexpr SDL_Color white{255, 255, 255, 255};

struct Metrics {
  int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

class FontFile {
 public:
  explicit FontFile(std::string_view name) {
    const std::string path = std::string(fontFolder).append(name);
    // TTF_Init returns 0 on success. If it fails, or the file does not open, the font stays null
    // and Has answers false for every character.
    if (TTF_WasInit() || TTF_Init() == 0) font.reset(TTF_OpenFont(path.c_str(), size));
    if (!font) {
      Log::Error("Cannot open the font {}: {}", path, TTF_GetError());
      return;
    }
    // Hinting fits a glyph to the pixel grid of one size; without it, an advance read at
    // measuringSize scales to the others.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  }

  bool Has(char32_t code) const { return font && TTF_GlyphIsProvided32(font.get(), code) != 0; }

  // Some fonts list characters whose outlines they leave empty.
  bool Inks(char32_t code) {
    if (!Has(code)) return false;
    const auto [known, isNew] = inks.try_emplace(code, false);
    if (isNew) {
      const Metrics m = Measure(code, measuringSize);
      // A blank has an empty box, so neither side exceeds its opposite.
      known->second = m.right > m.left && m.top > m.bottom;
    }
    return known->second;
  }

  // Needs an open font, which callers establish through Has or Inks. The size set here stays
  // current, and Render draws at it.
  Metrics Measure(char32_t code, int pixelSize) {
    if (std::exchange(size, pixelSize) != pixelSize) TTF_SetFontSize(font.get(), size);
    Metrics m;
    TTF_GlyphMetrics32(font.get(), code, &m.left, &m.right, &m.bottom, &m.top, &m.advance);
    return m;
  }

  Font::GlyphPicture Render(char32_t code, int pixelSize) {
    const Metrics metrics = Measure(code, pixelSize);
    int left = 0, top = 0;
    Bitmap bitmap = Bitmap::Adopt(TTF_RenderGlyph32_Blended(font.get(), code, white)).Trimmed(left, top);
    const int baseline = std::max(TTF_FontAscent(font.get()), metrics.top);
    // The cut rows and columns are given back to the position: with an ascent of 40 and 6 rows
    // trimmed, the picture starts 34 pixels above the baseline.
    return {std::move(bitmap), Vec2(left + std::min(0, metrics.left), baseline - top)};
  }

 private:
  std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font{nullptr, &TTF_CloseFont};
  int size = measuringSize;
  std::unordered_map<char32_t, bool> inks;
};

// Null for what only the emoji font may have. A font that draws the character comes first; blanks draw in none.
FontFile* FileFor(Typeface face, char32_t code) {
  static FontFile title("nanum/NanumMyeongjoBold.ttf");
  static FontFile body("nanum/NanumSquareRoundB.ttf");
  static FontFile fallback("nanum/NanumGothicBold.ttf");
  static FontFile* const order[] = {&title, &body, &fallback};
  const std::span<FontFile* const> files = std::span(order).subspan(face == Typeface::Title ? 0 : 1);
  if (const auto inked = std::ranges::find_if(files, [code](FontFile* file) { return file->Inks(code); });
      inked != files.end()) {
    return *inked;
  }
  // A space has no ink anywhere but still needs an advance, so a file that merely lists it will
  // do.
  const auto blank = std::ranges::find_if(files, [code](const FontFile* file) { return file->Has(code); });
  return blank == files.end() ? nullptr : *blank;
}

FontFile& EmojiFile() {
  static FontFile emoji("noto/NotoColorEmoji.ttf");
  return emoji;
}

// Control codes, and what Unicode draws as nothing: joiners, selectors, soft hyphens and the like.
bool IsInvisible(char32_t code) { return code < ' ' || IsDefaultIgnorable(code); }

float MeasureAdvance(Typeface face, char32_t code) {
  if (IsInvisible(code)) return 0;
  if (FontFile* file = FileFor(face, code)) {
    // A share of the font size: 256 pixels at 512 give 0.5, which is 11 pixels at size 22.
    return static_cast<float>(file->Measure(code, measuringSize).advance) / measuringSize;
  }
  if (EmojiFile().Has(code)) return emojiAdvance;
  // The width of the question mark that Render draws instead. For the question mark itself, 0 ends
  // the recursion.
  return code == '?' ? 0 : Font::Advance(face, '?');
}

}  // namespace

float Font::Advance(Typeface face, char32_t code) {
  static std::unordered_map<char32_t, float> known[2];
  auto& advances = known[static_cast<int>(face)];
  if (const auto found = advances.find(code); found != advances.end()) return found->second;
  const float advance = MeasureAdvance(face, code);
  // Looked up again only now, because MeasureAdvance may have added '?' to this same map.
  return advances[code] = advance;
}

Font::GlyphPicture Font::Render(Typeface face, char32_t code, int pixelSize) {
  if (IsInvisible(code) || code == ' ') return {};
  if (FontFile* file = FileFor(face, code)) return file->Render(code, pixelSize);
  const Bitmap emoji = RenderEmoji(code);
  if (emoji.IsEmpty()) return code == '?' ? GlyphPicture{} : Render(face, '?', pixelSize);

  constexpr float rise = 0.85f;
  // The longer side becomes pixelSize: 136 by 128 at size 34 gives 34 by 32, with margins of 2.55
  // and 1.
  const Vec2 size = Vec2(emoji.width, emoji.height) * (1.f * pixelSize / std::max(emoji.width, emoji.height));
  const Vec2 margin = (Vec2(emojiAdvance, 1) * static_cast<float>(pixelSize) - size) / 2.f;
  return {emoji.Resized(std::ceil(size.x), std::ceil(size.y)), {margin.x, rise * pixelSize - margin.y}};
}

Bitmap Font::RenderEmoji(char32_t code) {
  return EmojiFile().Has(code) ? EmojiFile().Render(code, measuringSize).bitmap : Bitmap();
}
