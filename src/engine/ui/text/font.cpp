#include "engine/ui/text/font.hpp"

#include <SDL2/SDL_ttf.h>

#include <unordered_map>

#include "base/log.hpp"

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
    if (TTF_WasInit() || TTF_Init() == 0) font.reset(TTF_OpenFont(path.c_str(), size));
    if (!font) {
      Log::Error("Cannot open the font {}: {}", path, TTF_GetError());
      return;
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  }

  bool Has(char32_t code) const { return font && TTF_GlyphIsProvided32(font.get(), code) != 0; }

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
    return {std::move(bitmap), Vec2(left + std::min(0, metrics.left), baseline - top)};
  }

 private:
  std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font{nullptr, &TTF_CloseFont};
  int size = measuringSize;
};

// Null for what only the emoji font may have.
FontFile* FileFor(Typeface face, char32_t code) {
  if (face == Typeface::Title) {
    static FontFile title("nanum/NanumMyeongjoBold.ttf");
    if (title.Has(code)) return &title;
  }
  static FontFile body("nanum/NanumSquareRoundB.ttf");
  if (body.Has(code)) return &body;
  static FontFile fallback("nanum/NanumGothicBold.ttf");
  return fallback.Has(code) ? &fallback : nullptr;
}

FontFile& EmojiFile() {
  static FontFile emoji("noto/NotoColorEmoji.ttf");
  return emoji;
}

bool IsInvisible(char32_t code) {
  constexpr char32_t emojiSelector = 0xFE0F, joiner = 0x200D;
  return code < ' ' || code == emojiSelector || code == joiner;
}

float MeasureAdvance(Typeface face, char32_t code) {
  if (IsInvisible(code)) return 0;
  if (FontFile* file = FileFor(face, code)) {
    return static_cast<float>(file->Measure(code, measuringSize).advance) / measuringSize;
  }
  if (EmojiFile().Has(code)) return emojiAdvance;
  return code == '?' ? 0 : Font::Advance(face, '?');
}

}  // namespace

float Font::Advance(Typeface face, char32_t code) {
  static std::unordered_map<char32_t, float> known[2];
  auto& advances = known[static_cast<int>(face)];
  if (const auto found = advances.find(code); found != advances.end()) return found->second;
  const float advance = MeasureAdvance(face, code);
  return advances[code] = advance;
}

Font::GlyphPicture Font::Render(Typeface face, char32_t code, int pixelSize) {
  if (IsInvisible(code) || code == ' ') return {};
  if (FontFile* file = FileFor(face, code)) return file->Render(code, pixelSize);
  const Bitmap emoji = RenderEmoji(code);
  if (emoji.IsEmpty()) return code == '?' ? GlyphPicture{} : Render(face, '?', pixelSize);

  constexpr float rise = 0.85f;
  const Vec2 size = Vec2(emoji.width, emoji.height) * (1.f * pixelSize / std::max(emoji.width, emoji.height));
  const Vec2 margin = (Vec2(emojiAdvance, 1) * static_cast<float>(pixelSize) - size) / 2.f;
  return {emoji.Resized(std::ceil(size.x), std::ceil(size.y)), {margin.x, rise * pixelSize - margin.y}};
}

Bitmap Font::RenderEmoji(char32_t code) {
  return EmojiFile().Has(code) ? EmojiFile().Render(code, measuringSize).bitmap : Bitmap();
}
