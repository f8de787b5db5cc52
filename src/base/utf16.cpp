/*
 * Converts between UTF-8 and UTF-16 and measures or cuts text in UTF-16 units. `ToUtf16` repairs
 * its input first, so its result holds surrogates only in pairs; length and prefix both build on
 * that. The way back runs through `Utf8Of`, which also takes units with lone surrogates.
 */
#include "base/utf16.hpp"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <iterator>

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsLead(char16_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool IsTrail(char16_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

// A lone surrogate becomes U+FFFD, or its own three bytes.
std::string Utf8Of(std::u16string_view units, bool keepsLoneSurrogates) {
  std::string text;
  text.reserve(units.size());
  while (!units.empty()) {
    // The size test comes before `units[1]` is read, so a lead at the very end counts as lone.
    const bool paired = IsLead(units[0]) && units.size() > 1 && IsTrail(units[1]);
    const size_t width = paired ? 2 : 1;
    if (paired || !(IsLead(units[0]) || IsTrail(units[0]))) {
      utf8::unchecked::utf16to8(units.begin(), units.begin() + width, std::back_inserter(text));
    } else if (keepsLoneSurrogates) {
      // The three-byte pattern applied to the bare unit: 0xD83D gives ED A0 BD.
      const char16_t unit = units[0];
      text += {static_cast<char>(0xE0 | unit >> 12), static_cast<char>(0x80 | (unit >> 6 & 0x3F)),
               static_cast<char>(0x80 | (unit & 0x3F))};
    } else {
      utf8::unchecked::append(kReplacement, std::back_inserter(text));
    }
    units.remove_prefix(width);
  }
  return text;
}

}  // namespace

size_t FindInvalidUtf8(std::string_view text) {
  const auto invalid = utf8::find_invalid(text.begin(), text.end());
  return invalid == text.end() ? std::string_view::npos : static_cast<size_t>(invalid - text.begin());
}

std::u16string ToUtf16(std::string_view text) {
  std::string valid;
  utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
  std::u16string units;
  utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
  return units;
}

std::string ToUtf8(std::u16string_view units) { return Utf8Of(units, false); }

std::string ToUtf8KeepingLoneSurrogates(std::u16string_view units) { return Utf8Of(units, true); }

bool IsWellFormed(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

int Utf16Length(std::string_view text) { return static_cast<int>(ToUtf16(text).size()); }

std::string Utf16Prefix(std::string_view text, int units) {
  std::u16string prefix = ToUtf16(text).substr(0, std::max(units, 0));
  // A lead at the end means that the cut fell inside a pair, so the whole character goes: one unit
  // of a two-unit emoji gives an empty text.
  if (!prefix.empty() && IsLead(prefix.back())) prefix.pop_back();
  return ToUtf8(prefix);
}
