// The text of a term in the current language, with its placeholders filled.
#pragma once

#include <string>
#include <string_view>

#include "base/format.hpp"

namespace GlobalMethod {

// Empty for an unknown term, for the text "-" and for a malformed placeholder. "<br>" becomes a line break.
std::string LocalizationFunction(std::string_view term, int parameterCount, FormatArg str1 = {}, FormatArg str2 = {},
                                 FormatArg str3 = {}, FormatArg str4 = {}, FormatArg str5 = {});

template <class... Args>
std::string Localization(std::string_view term, const Args&... args) {
  return LocalizationFunction(term, sizeof...(args), args...);
}

// For a key that may well be no term, such as the free text of a mail: nobody is told that it is missing.
std::string OptionalLocalization(std::string_view term);

}  // namespace GlobalMethod

using GlobalMethod::Localization;
