/*
 * Decodes pictures and filters, outlines and combines them in memory, as RGBA bytes with the top
 * row first. Adopt multiplies colours by their alpha on the way in, and the other operations rely
 * on that: filtering then brings in no colour from transparent pixels, and Draw can simply add.
 * Most operations return a new bitmap; Blur, Multiply, Desaturate and Draw change the one they are
 * called on.
 */
#include "engine/ui/paint/bitmap.hpp"

#include <SDL2/SDL_image.h>

#include "engine/math/math.hpp"

namespace {

constexpr int alpha = 3;

// Takes 0 to 255 as 0 to 1 and rounds to nearest: 128 by 128 gives 64.
uint8_t Scaled(int value, int by) { return static_cast<uint8_t>((value * by + 127) / 255); }

Vec4 ToVector(Bitmap::Pixel p) { return {p[0], p[1], p[2], p[3]}; }

Bitmap::Pixel ToPixel(Vec4 v) {
  const auto byte = [](float channel) { return static_cast<uint8_t>(std::clamp(channel + 0.5f, 0.f, 255.f)); };
  return {byte(v.r), byte(v.g), byte(v.b), byte(v.a)};
}

Vec4 Premultiplied(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }

// The next two filter the rows and write them as columns, so that running one twice covers both directions.
Bitmap ResampleRows(const Bitmap& source, int newWidth) {
  Bitmap result(source.height, newWidth);
  const float step = static_cast<float>(source.width) / newWidth;
  // When enlarging, a reach of 1 makes this plain linear interpolation. When shrinking it widens
  // with the step, so that no source pixel is skipped.
  const float reach = std::max(1.f, step * 0.75f);
  for (int x = 0; x < newWidth; ++x) {
    // Pixel centres are matched, not corners. From 4 pixels to 2, the step is 2 and the first
    // centre 0.5, which weighs pixels 0 and 1 equally.
    const float center = (x + 0.5f) * step - 0.5f;
    const int first = std::max(0, static_cast<int>(std::ceil(center - reach)));
    const int last = std::min(source.width - 1, static_cast<int>(center + reach));
    for (int y = 0; y < source.height; ++y) {
      Vec4 sum{0};
      float weights = 0;
      for (int i = first; i <= last; ++i) {
        const float weight = std::max(0.f, reach - std::abs(i - center));
        sum += ToVector(source.At(i, y)) * weight;
        weights += weight;
      }
      // Dividing by the weights actually used keeps the borders from darkening where the reach is
      // cut off.
      result.At(y, x) = ToPixel(sum / weights);
    }
  }
  return result;
}

Bitmap BoxBlurRows(const Bitmap& source, int radius) {
  Bitmap result(source.height, source.width);
  const int span = 2 * radius + 1;
  for (int y = 0; y < source.height; ++y) {
    const Bitmap::Pixel* row = &source.At(0, y);
    int sum[4] = {};
    // Starts before the row to fill the window; after that one pixel enters and one leaves, so the
    // cost does not grow with the radius. Pixels beyond the row count as transparent, which fades
    // the edges.
    for (int x = -radius; x < source.width; ++x) {
      for (int c = 0; c < 4; ++c) {
        if (x + radius < source.width) sum[c] += row[x + radius][c];
        if (x > radius) sum[c] -= row[x - radius - 1][c];
      }
      if (x < 0) continue;
      Bitmap::Pixel& pixel = result.At(y, x);
      for (int c = 0; c < 4; ++c) pixel[c] = static_cast<uint8_t>((sum[c] + radius) / span);
    }
  }
  return result;
}

// How far each pixel is from the shape's edge, near enough: steps to the neighbours, swept forward and back.
std::vector<float> DistancesToShape(const Bitmap& shape) {
  struct Step {
    int x, y;
    float length;
  };
  constexpr Step steps[] = {{1, 0, 1},     {0, 1, 1},     {1, 1, 1.41f},  {-1, 1, 1.41f},
                            {2, 1, 2.24f}, {1, 2, 2.24f}, {-2, 1, 2.24f}, {-1, 2, 2.24f}};
  constexpr float far = 1e6f;
  const int width = shape.width, count = width * shape.height;

  std::vector<float> distances(count);
  // A partly covered pixel has the edge inside it: alpha 128 gives about 0.5. Any alpha above 0
  // gives less than 1, which is how the sweeps know to leave it alone.
  for (int i = 0; i < count; ++i) distances[i] = shape.pixels[i][alpha] ? 1 - shape.pixels[i][alpha] / 255.f : far;
  // The forward sweep looks only at pixels it has already passed, above and to the left, and the
  // backward one at their mirror images. Distances therefore travel across the whole bitmap in two
  // passes.
  for (int way : {1, -1}) {
    for (int i = way > 0 ? 0 : count - 1; i >= 0 && i < count; i += way) {
      if (distances[i] < 1) continue;
      for (const Step& step : steps) {
        const int x = i % width - way * step.x, y = i / width - way * step.y;
        if (x < 0 || x >= width || y < 0 || y >= shape.height) continue;
        distances[i] = std::min(distances[i], distances[y * width + x] + step.length);
      }
    }
  }
  return distances;
}

// The bytes are not copied, so they must outlive the reading.
SDL_RWops* Stream(std::string_view bytes) { return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())); }

}  // namespace

// Takes over the surface and frees it, also when the conversion fails. Null, as from a failed
// decode, gives an empty bitmap.
Bitmap Bitmap::Adopt(SDL_Surface* surface) {
  SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  SDL_FreeSurface(surface);
  if (!rgba) return {};
  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < bitmap.height; ++y) {
    // Rows are found by pitch, since a surface may pad them beyond four bytes a pixel.
    const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < bitmap.width; ++x, p += 4) {
      bitmap.At(x, y) = {Scaled(p[0], p[alpha]), Scaled(p[1], p[alpha]), Scaled(p[2], p[alpha]), p[alpha]};
    }
  }
  SDL_FreeSurface(rgba);
  return bitmap;
}

Bitmap Bitmap::FromPng(std::string_view bytes) { return Adopt(IMG_LoadTyped_RW(Stream(bytes), true, "PNG")); }
Bitmap Bitmap::FromSvg(std::string_view svg) { return Adopt(IMG_LoadTyped_RW(Stream(svg), true, "SVG")); }

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
  if (IsEmpty() || (newWidth == width && newHeight == height)) return *this;
  // Each pass swaps rows and columns, so the second one restores the orientation.
  return ResampleRows(ResampleRows(*this, std::max(1, newWidth)), std::max(1, newHeight));
}

Bitmap Bitmap::Padded(int margin) const {
  Bitmap result(width + 2 * margin, height + 2 * margin);
  result.Draw(*this, margin, margin);
  return result;
}

// Visible columns 3 to 7 give `left` 3 and a width of 5. When no pixel is visible, the result is
// empty and `left` and `top` keep their values.
Bitmap Bitmap::Trimmed(int& left, int& top) const {
  glm::ivec2 low{width, height}, high{-1};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (At(x, y)[alpha] == 0) continue;
      low = glm::min(low, {x, y});
      high = glm::max(high, {x, y});
    }
  }
  if (high.x < 0) return {};
  left = low.x;
  top = low.y;
  Bitmap result(high.x - left + 1, high.y - top + 1);
  result.Draw(*this, -left, -top);
  return result;
}

Bitmap Bitmap::Silhouette(Color color, float radius) const {
  const auto distances = radius > 0 ? DistancesToShape(*this) : std::vector<float>();
  const Vec4 ink = Premultiplied(color);
  Bitmap result(width, height);
  for (size_t i = 0; i < pixels.size(); ++i) {
    // With a radius of 2, a distance of 2 is fully covered, 2.5 half and 3 not at all. The size
    // stays the same, so the shape needs padding beforehand for its outline to have room.
    const float cover = radius > 0 ? 255 * std::clamp(radius + 1 - distances[i], 0.f, 1.f) : pixels[i][alpha];
    if (cover > 0) result.pixels[i] = ToPixel(ink * cover);
  }
  return result;
}

// Two box blurs come close to a Gaussian.
void Bitmap::Blur(float radius) {
  if (IsEmpty()) return;
  const int reach = static_cast<int>(std::lround(radius));
  // A reach of 5 is split into boxes of 3 and 2; a reach of 1 needs just one, and 0 changes
  // nothing.
  for (int box : {(reach + 1) / 2, reach / 2}) {
    if (box > 0) *this = BoxBlurRows(BoxBlurRows(*this, box), box);
  }
}

void Bitmap::Multiply(Color color) {
  for (Pixel& pixel : pixels) pixel = ToPixel(ToVector(pixel) * Premultiplied(color));
}

void Bitmap::Desaturate() {
  // Alpha is left alone. A weighted mean of the channels cannot exceed it if none of them did, so
  // the pixel stays validly premultiplied.
  for (Pixel& p : pixels) p[0] = p[1] = p[2] = static_cast<uint8_t>((p[0] * 3 + p[1] * 6 + p[2]) / 10);
}

// The loop bounds clip `over` to this bitmap, so negative offsets are allowed; Trimmed uses them
// to crop.
void Bitmap::Draw(const Bitmap& over, int left, int top) {
  for (int y = std::max(0, top); y < std::min(height, top + over.height); ++y) {
    for (int x = std::max(0, left); x < std::min(width, left + over.width); ++x) {
      const Pixel& source = over.At(x - left, y - top);
      if (source[alpha] == 0) continue;
      Pixel& target = At(x, y);
      // The source already carries its alpha, so only the target is scaled: 128 at alpha 128 over
      // 255 gives 128 + 127 = 255. The cap keeps a sum above 255 from wrapping round.
      for (int c = 0; c < 4; ++c) target[c] = std::min(255, source[c] + Scaled(target[c], 255 - source[alpha]));
    }
  }
}
