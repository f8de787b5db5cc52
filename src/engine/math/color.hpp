// Colours with straight alpha, each channel from 0 to 1.
#pragma once

#include <optional>
#include <string_view>

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  // "#RGB", "#RRGGBB", "#RRGGBBAA", or a name from `Colors`.
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

Color Lerp(Color from, Color to, float t);

namespace Colors {
inline constexpr Color white{1, 1, 1}, black{0, 0, 0}, grey{0.5f, 0.5f, 0.5f}, clear{0, 0, 0, 0};
inline constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1}, yellow{1, 0.92f, 0.016f};
inline constexpr Color cyan{0, 1, 1}, magenta{1, 0, 1}, orange{1, 0.65f, 0};
}  // namespace Colors
