/*
 * Cuts, rewrites and tests UTF-8 text on two levels. Trimming, splitting and word search work on
 * bytes and return views into the caller's text, which must outlive them. The Unicode tests and
 * `OnOneRow` go through `CodePoints` instead, which repairs broken sequences and then decodes
 * whole characters.
 */
#include "base/strings.hpp"

#include "base/unicode.hpp"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <iterator>

namespace {

// ASCII only, so `Trim` and `Words` leave a no-break space in place, while `OnOneRow` turns it
// into a plain one.
constexpr std::string_view blanks = " \t\r\n";
constexpr auto npos = std::string_view::npos;

bool IsControl(char32_t code) {
  constexpr char32_t lineSeparator = 0x2028, paragraphSeparator = 0x2029;
  return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == lineSeparator || code == paragraphSeparator;
}

// The spaces of Unicode, of every width, and the Hangul fillers, which stand for spaces.
bool IsBlank(char32_t code) {
  constexpr char32_t fillers[] = {0x115F, 0x1160, 0x3164, 0xFFA0};
  return code == ' ' || code == 0xA0 || code == 0x1680 || (code >= 0x2000 && code <= 0x200A) || code == 0x202F ||
         code == 0x205F || code == 0x3000 || std::ranges::find(fillers, code) != std::end(fillers);
}

std::u32string CodePoints(std::string_view text) {
  std::string valid;
  // The unchecked decoder below does not test its input, so broken sequences have to become U+FFFD
  // first.
  utf8::unchecked::replace_invalid(text.begin(), text.end(), std::back_inserter(valid));
  std::u32string codes;
  utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(codes));
  return codes;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(blanks);
  return first == npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (size_t end; (end = text.find(separator)) != npos; text.remove_prefix(end + 1)) {
    pieces.push_back(text.substr(0, end));
  }
  pieces.push_back(text);
  return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
    words.push_back(text.substr(0, text.find_first_of(blanks)));
  }
  return words;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at 0 without end. The search goes on behind each match, so `to` is
  // not searched again: `aaa` with `aa` turned into `a` gives `aa`.
  for (size_t at; !from.empty() && (at = text.find(from)) != npos; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

std::string WithoutMarkup(std::string text) {
  std::ranges::replace(text, '<', '(');
  std::ranges::replace(text, '>', ')');
  return text;
}

bool HoldsControlCharacter(std::string_view text) { return std::ranges::any_of(CodePoints(text), IsControl); }

bool HoldsUnseenMark(std::string_view text) { return std::ranges::any_of(CodePoints(text), IsDefaultIgnorable); }

std::string OnOneRow(std::string_view text) {
  std::string row;
  bool isAfterBlank = false;
  for (const char32_t code : CodePoints(text)) {
    const bool isBlank = IsBlank(code) || IsControl(code);
    // What draws as nothing would otherwise split a run of blanks into many.
    if (isAfterBlank && (isBlank || IsDefaultIgnorable(code))) continue;
    // The marks skipped above leave this flag set, so a blank, a soft hyphen and a blank give one
    // blank; a soft hyphen after a letter is kept.
    isAfterBlank = isBlank;
    utf8::unchecked::append(isBlank ? U' ' : code, std::back_inserter(row));
  }
  return row;
}
