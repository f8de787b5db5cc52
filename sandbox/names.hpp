// What players and guilds may be called, and how they are searched for.
#pragma once

#include "base/strings.hpp"
#include "base/unicode.hpp"
#include "base/utf16.hpp"

namespace Sandbox {

inline constexpr size_t maxSearchResults = 30;

inline bool IsPlainText(std::string_view text) {
  return text.find_first_of("~!@#$%^&*()=+|\\/:;?\"<>'") == std::string_view::npos;
}

// A name that carried a lone surrogate is malformed, not another way to write U+FFFD. A control code draws as nothing,
// so a name that held one would look like the name without it.
inline bool IsPlainName(std::string_view name) {
  return IsPlainText(name) && IsWellFormed(name) && !HoldsControlCharacter(name);
}

}  // namespace Sandbox
