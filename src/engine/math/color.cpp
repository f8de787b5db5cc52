/*
 * Reads colours from text and blends them. `Parse` sends text without a leading # to a table of
 * names and decodes the rest as two-digit or one-digit hex channels.
 */
#include "engine/math/color.hpp"

#include <array>
#include <charconv>

#include "engine/math/math.hpp"

namespace {

// Names must match exactly, in lower case.
std::optional<Color> Named(std::string_view wanted) {
  using namespace Colors;
  static constexpr std::pair<std::string_view, Color> named[] = {
      {"white", white}, {"black", black}, {"grey", grey},     {"gray", grey}, {"clear", clear},     {"red", red},
      {"green", green}, {"blue", blue},   {"yellow", yellow}, {"cyan", cyan}, {"magenta", magenta}, {"orange", orange}};
  for (const auto& [name, color] : named) {
    if (name == wanted) return color;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#')) return Named(text);
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;

  const size_t width = text.size() == 3 ? 1 : 2;
  // Alpha stays at 255 when the text has no digits for it.
  std::array<unsigned char, 4> channels{0, 0, 0, 255};
  for (size_t i = 0; i * width < text.size(); ++i) {
    const char* digits = text.data() + i * width;
    // The end pointer must have moved past all digits, or "1g" would pass as 1.
    if (std::from_chars(digits, digits + width, channels[i], 16).ptr != digits + width) return std::nullopt;
    // Doubles the digit: 8 becomes 0x88, and F becomes 255.
    if (width == 1) channels[i] *= 0x11;
  }
  return Bytes(channels[0], channels[1], channels[2], channels[3]);
}

Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}
