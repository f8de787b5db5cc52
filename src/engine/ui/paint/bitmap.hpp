// Pictures in memory, and the few things that sprites and glyphs do to them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/color.hpp"

struct SDL_Surface;

// Rows run from the top down. Colours are premultiplied by their alpha.
struct Bitmap {
  using Pixel = std::array<uint8_t, 4>;  // red, green, blue, alpha

  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

  // Frees the surface. These give an empty bitmap for what they cannot read.
  static Bitmap Adopt(SDL_Surface* surface);
  static Bitmap FromPng(std::string_view bytes);
  static Bitmap FromSvg(std::string_view svg);

  bool IsEmpty() const { return pixels.empty(); }
  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  Bitmap Resized(int newWidth, int newHeight) const;
  Bitmap Padded(int margin) const;
  // Without its clear margins; `left` and `top` say how much went there.
  Bitmap Trimmed(int& left, int& top) const;
  // Its shape, grown by the radius, in one colour.
  Bitmap Silhouette(Color color, float radius = 0) const;
  void Blur(float radius);
  void Multiply(Color color);
  void Desaturate();
  void Draw(const Bitmap& over, int left, int top);

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};
