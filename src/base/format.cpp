/*
 * Fills placeholders by working on decimal text rather than on binary numbers. TryFormatList walks
 * the pattern, Fill picks the argument, and FormatArg::ToString turns it into text. For a number
 * with a usable style, PlainDigits writes it without an exponent, then Restyle rounds, pads and
 * groups those digits.
 */
#include "base/format.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/strings.hpp"

namespace {

constexpr size_t kNowhere = std::string_view::npos;

// The digits that each type holds reliably. What lies beyond is the noise of binary arithmetic, which would show
// 0.1f * 3 as 0.30000001.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

struct NumberStyle {
  size_t leastWholeDigits = 1;
  size_t leastDecimals = 0;
  size_t mostDecimals = 0;
  bool grouped = false;
};

// "n2" and "F0" name their decimals; "00", "##" and "0.0#" draw the number.
std::optional<NumberStyle> ParseStyle(std::string_view style) {
  if (style.empty()) return std::nullopt;
  const bool grouped = style[0] == 'n' || style[0] == 'N';
  if (grouped || style[0] == 'f' || style[0] == 'F') {
    // A letter alone means two decimals, so "n" equals "n2".
    const auto decimals = style.size() == 1 ? uint8_t{2} : ParseNumber<uint8_t>(style.substr(1));
    if (!decimals) return std::nullopt;
    return NumberStyle{.leastDecimals = *decimals, .mostDecimals = *decimals, .grouped = grouped};
  }
  if (style.find_first_not_of("0#,.") != kNowhere) return std::nullopt;
  const size_t point = style.find('.');
  const std::string_view whole = style.substr(0, point);
  const std::string_view decimals = point == kNowhere ? "" : style.substr(point + 1);
  // "#,##0.0#" gives at least one whole digit, one or two decimals, and grouping.
  return NumberStyle{.leastWholeDigits = static_cast<size_t>(std::ranges::count(whole, '0')),
                     .leastDecimals = static_cast<size_t>(std::ranges::count(decimals, '0')),
                     .mostDecimals = decimals.size(),
                     .grouped = whole.find(',') != kNowhere};
}

// The number without an exponent, to so many significant digits.
std::string Positional(double number, int digits) {
  // Rounding goes through text and back: 0.1f * 3 is written with 7 digits as 0.3, and the nearest
  // double to that prints as "0.3".
  const double rounded = ParseNumber<double>(fmt::format("{:.{}g}", number, digits)).value_or(number);
  char text[400];
  // Adding 0.0 turns negative zero into plain zero, so no "-0" appears.
  return {text, std::to_chars(text, std::end(text), rounded + 0.0, std::chars_format::fixed).ptr};
}

// Carries through trailing nines: "199" becomes "200", and "999" grows to "1000".
void Increment(std::string& digits) {
  auto digit = digits.rbegin();
  while (digit != digits.rend() && *digit == '9') *digit++ = '0';
  if (digit == digits.rend()) {
    digits.insert(0, "1");
  } else {
    ++*digit;
  }
}

// The digits of an unsigned number times 10 to the `decimals`, with halves rounded up.
std::string ScaledDigits(std::string_view number, size_t decimals) {
  const size_t point = number.find('.');
  std::string fraction(point == kNowhere ? "" : number.substr(point + 1));
  // Keeps one digit past the wanted decimals to round by, and pads short fractions with zeros.
  // "1234.565" to 2 decimals has the fraction "565", so "123456" is raised to "123457".
  fraction.resize(decimals + 1, '0');
  std::string digits = std::string(number.substr(0, point)) + fraction.substr(0, decimals);
  if (fraction.back() >= '5') Increment(digits);
  return digits;
}

std::string Restyle(std::string_view number, const NumberStyle& style) {
  const bool negative = number.starts_with('-');
  const std::string digits = ScaledDigits(number.substr(negative ? 1 : 0), style.mostDecimals);

  // Splits from the right, because a carry may have added a whole digit: 999.995 to 2 decimals is
  // "100000", hence "1000" and "00".
  std::string text = digits.substr(0, digits.size() - style.mostDecimals);
  std::string decimals = digits.substr(text.size());
  // A lone zero stays only if the style asks for it: 0.5 is ".5" under "#.##" and "0.5" under
  // "0.##".
  if (text == "0") text.clear();
  if (text.size() < style.leastWholeDigits) text.insert(0, style.leastWholeDigits - text.size(), '0');
  // Commas go in from the right, so earlier positions stay valid: 1234567 becomes 1234,567 and
  // then 1,234,567.
  for (size_t end = text.size(); style.grouped && end > 3; end -= 3) text.insert(end - 3, ",");

  while (decimals.size() > style.leastDecimals && decimals.back() == '0') decimals.pop_back();
  if (!decimals.empty()) text += "." + decimals;
  // The sign goes when rounding leaves only zeros: -0.4 under "n0" is "0".
  return negative && digits.find_first_not_of('0') != kNowhere ? "-" + text : text;
}

// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArg> args) {
  const size_t colon = placeholder.find(':');
  const auto index = ParseNumber<size_t>(placeholder.substr(0, colon));
  if (!index || *index >= args.size() || placeholder.find('{') != kNowhere) return std::nullopt;
  return args[*index].ToString(colon == kNowhere ? "" : placeholder.substr(colon + 1));
}

}  // namespace

std::string FormatArg::PlainDigits() const {
  switch (kind_) {
    case Kind::Float: return Positional(real_, kFloatDigits);
    case Kind::Double: return Positional(real_, kDoubleDigits);
    // The cast back restores values above the signed maximum, which are stored as negative.
    case Kind::Unsigned: return std::to_string(static_cast<uint64_t>(whole_));
    default: return std::to_string(whole_);
  }
}

std::string FormatArg::ToString(std::string_view style) const {
  if (kind_ == Kind::Text) return std::string(text_);
  if (kind_ == Kind::Enum) return names_->Name(whole_);
  if (std::isnan(real_)) return "NaN";
  if (std::isinf(real_)) return real_ > 0 ? "Infinity" : "-Infinity";
  const auto numberStyle = ParseStyle(style);
  // A style that ParseStyle rejects is no error; the number is shown plain.
  return numberStyle ? Restyle(PlainDigits(), *numberStyle) : PlainDigits();
}

std::optional<std::string> TryFormatList(std::string_view pattern, std::span<const FormatArg> args) {
  std::string text;
  for (size_t brace; (brace = pattern.find_first_of("{}")) != kNowhere;) {
    text += pattern.substr(0, brace);
    pattern.remove_prefix(brace);
    // Doubled braces must be tested first, or "{{0}}" would be taken for a placeholder.
    if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
      text += pattern[0];
      pattern.remove_prefix(2);
      continue;
    }
    const size_t close = pattern.find('}');
    // Position 0 is a closing brace with no opening one, and kNowhere an opening one that is never
    // closed.
    if (close == 0 || close == kNowhere) return std::nullopt;
    const auto filled = Fill(pattern.substr(1, close - 1), args);
    if (!filled) return std::nullopt;
    text += *filled;
    pattern.remove_prefix(close + 1);
  }
  return text += pattern;
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
  auto text = TryFormatList(pattern, args);
  if (!text) throw FormatError(fmt::format("cannot fill \"{}\" from {} arguments", pattern, args.size()));
  return std::move(*text);
}
