/*
 * Changes a layer's premultiplied pixels in place, or swaps the layer for one with something drawn
 * beneath it. ApplyTo is the way in: it turns lengths from units into pixels and runs the steps
 * whose settings ask for them. Bevel and inner shadow read a blurred copy of the layer, as its
 * height or cover, while outline, glow and shadow are silhouettes put behind it.
 */
#include "engine/ui/paint/finish.hpp"

namespace {

constexpr int alpha = 3;
constexpr int grainOctaves = 3;
constexpr float bevelStrength = 0.6f;
constexpr Color innerShadow{0.1f, 0.04f, 0, 0.55f};
constexpr Color dropShadow{0, 0, 0, 0.65f};

// From -1 to 1.
float Hash(uint32_t x, uint32_t y) {
  uint32_t h = x * 374761393u + y * 668265263u;
  h = (h ^ h >> 13) * 1274126177u;
  // The upper 16 bits run from 0 to 65535, so the result goes from -1 to just below 1.
  return (h >> 16) / 32768.f - 1;
}

// Smooth noise that repeats after so many cells.
float Noise(float x, float y, int columns, int rows) {
  const int left = static_cast<int>(x), top = static_cast<int>(y);
  const auto ease = [](float t) { return t * t * (3 - 2 * t); };
  const auto along = [&](int row) {
    // The remainder wraps the last cell onto the first: with 4 columns, x = 3.5 blends columns 3
    // and 0.
    return std::lerp(Hash(left % columns, row % rows), Hash((left + 1) % columns, row % rows), ease(x - left));
  };
  return std::lerp(along(top), along(top + 1), ease(y - top));
}

// Toward white for a positive amount, toward black for a negative one.
void Light(Bitmap::Pixel& pixel, float amount) {
  // White in a premultiplied pixel equals its alpha, so a pixel of alpha 128 is lightened to 128
  // at most.
  const float goal = amount > 0 ? pixel[alpha] : 0;
  const float weight = std::min(1.f, std::abs(amount));
  for (int c = 0; c < alpha; ++c) pixel[c] = static_cast<uint8_t>(std::lround(pixel[c] + (goal - pixel[c]) * weight));
}

void ForEachCovered(Bitmap& layer, auto visit) {
  for (int y = 0; y < layer.height; ++y) {
    for (int x = 0; x < layer.width; ++x) {
      if (Bitmap::Pixel& pixel = layer.At(x, y); pixel[alpha] > 0) visit(pixel, x, y);
    }
  }
}

float CoverAt(const Bitmap& bitmap, int x, int y) {
  return x >= 0 && x < bitmap.width && y >= 0 && y < bitmap.height ? bitmap.At(x, y)[alpha] / 255.f : 0;
}

Bitmap Blurred(Bitmap bitmap, float radius) {
  bitmap.Blur(radius);
  return bitmap;
}

void AddGrain(Bitmap& layer, float strength, Vec2 grainSize, Vec2 period) {
  // A whole number of cells has to fill the period, or the pattern would not meet itself: 100
  // pixels with a grain of 30 give 3 cells.
  const glm::ivec2 cells = glm::max(glm::round(period / glm::max(grainSize, 1.f)), 1.f);
  const Vec2 toCell = Vec2(cells) / period;
  ForEachCovered(layer, [&](Bitmap::Pixel& pixel, int x, int y) {
    float noise = 0, weight = 1;
    for (int octave = 0, n = 1; octave < grainOctaves; ++octave, n *= 3, weight *= 0.7f) {
      noise += weight * Noise(x * toCell.x * n, y * toCell.y * n, cells.x * n, cells.y * n);
    }
    for (int c = 0; c < alpha; ++c) {
      pixel[c] = static_cast<uint8_t>(std::clamp<float>(pixel[c] * (1 + noise * strength), 0, pixel[alpha]));
    }
  });
}

void AddBevel(Bitmap& layer, float width) {
  const Bitmap height = Blurred(layer, width);
  const int reach = std::max(1, static_cast<int>(width / 2));
  ForEachCovered(layer, [&](Bitmap::Pixel& pixel, int x, int y) {
    // Rows run downward, so a top edge has more cover below than above and is lightened, while a
    // bottom edge is darkened.
    const float down = CoverAt(height, x, y + reach) - CoverAt(height, x, y - reach);
    const float across = CoverAt(height, x + reach, y) - CoverAt(height, x - reach, y);
    Light(pixel, (down + across / 2) * bevelStrength);
  });
}

void AddInnerShadow(Bitmap& layer, float width) {
  const Bitmap cover = Blurred(layer, width);
  const int drop = static_cast<int>(width / 4);
  ForEachCovered(layer, [&](Bitmap::Pixel& pixel, int x, int y) {
    // Where the blurred cover is 0.5, the depth is 1.5 * 0.5 * 0.55, or about 0.41.
    const float depth = std::min(1.f, 1.5f * (1 - CoverAt(cover, x, y - drop))) * innerShadow.a;
    const float ink[] = {innerShadow.r, innerShadow.g, innerShadow.b};
    for (int c = 0; c < alpha; ++c) pixel[c] = static_cast<uint8_t>(Lerp(pixel[c], ink[c] * pixel[alpha], depth));
  });
}

void PutBehind(Bitmap& layer, const Bitmap& backing, int drop = 0) {
  Bitmap result(layer.width, layer.height);
  result.Draw(backing, 0, drop);
  result.Draw(layer, 0, 0);
  layer = std::move(result);
}

}  // namespace

void Finish::ApplyTo(Bitmap& layer, float pixelsPerUnit, Vec2 period) const {
  const float unit = pixelsPerUnit;
  if (grey) layer.Desaturate();
  if (tint != Colors::white) layer.Multiply(tint);
  if (grain > 0) AddGrain(layer, grain, grainSize * unit, period * unit);
  if (bevel > 0) AddBevel(layer, bevel * unit);
  if (inset > 0) AddInnerShadow(layer, inset * unit);
  // The outline follows the relief, so that bevel and inner shadow keep to the bare shape. Blur,
  // glow and shadow then treat the outline as part of it.
  if (outline > 0) PutBehind(layer, layer.Silhouette(outlineColor, outline * unit));
  if (blur > 0) layer.Blur(blur * unit);
  if (glow > 0) PutBehind(layer, Blurred(layer.Silhouette(glowColor, glow * unit / 4), glow * unit));
  if (shadow > 0)
    PutBehind(layer, Blurred(layer.Silhouette(dropShadow), shadow * unit), std::lround(shadow * unit / 2));
}
