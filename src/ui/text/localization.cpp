/*
 * Turns a term into its finished text: looks it up, blanks "-", converts line breaks and fills the
 * placeholders.
 */
#include "ui/text/localization.hpp"

#include "base/log.hpp"
#include "base/strings.hpp"
#include "ui/text/language.hpp"

namespace GlobalMethod {

std::string LocalizationFunction(std::string_view term, int parameterCount, FormatArg str1, FormatArg str2,
                                 FormatArg str3, FormatArg str4, FormatArg str5) {
  if (!MyLanguageSource::instance) return "";
  const std::string text = Language::RawText(term);
  if (text == "-") return "";
  // Placeholders count from 0, so with two arguments "{2}" is the first without a value. This only
  // warns; the formatting is still tried.
  if (text.find("{" + std::to_string(parameterCount) + "}") != std::string::npos) {
    Log::Warning("the term \"{}\" takes more than {} arguments", term, parameterCount);
  }
  return TryFormat(ReplaceAll(text, "<br>", "\n"), str1, str2, str3, str4, str5).value_or("");
}

std::string OptionalLocalization(std::string_view term) { return Language::HasTerm(term) ? Localization(term) : ""; }

}  // namespace GlobalMethod
