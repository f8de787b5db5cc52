// Cutting, comparing and parsing plain strings.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

std::string_view Trim(std::string_view text);
// Keeps empty pieces, so there is always at least one. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
// The runs between blanks, tabs and line ends.
std::vector<std::string_view> Words(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Lowers ASCII letters only.
std::string ToLower(std::string_view text);
// Turns angle brackets into round ones, so that rich text shows the text as it stands.
std::string WithoutMarkup(std::string text);
// Line breaks, tabs and the other control characters (the C0 and C1 sets, DEL, and the line and paragraph separators).
bool HoldsControlCharacter(std::string_view text);
// Marks that draw as nothing: soft hyphens, joiners, direction marks, variation selectors, tags and the like, as
// `IsDefaultIgnorable` knows them.
bool HoldsUnseenMark(std::string_view text);
// The text as one row: each control character becomes a blank, and each run of blanks, wide ones too, one blank, with
// the marks that draw as nothing inside it dropped.
std::string OnOneRow(std::string_view text);

// The number that the whole text spells, give or take blanks around it and a leading plus sign.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* begin = text.data();
  const char* end = begin + text.size();
  const auto result = std::from_chars(begin, end, value);
  return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}
