// The terms of the game in each language, and which language the player has chosen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/format.hpp"
#include "base/strings.hpp"
#include "engine/scene/component.hpp"

namespace Language {

// Reads the text "LanguageSource": first the built-in copy, which serves the title's labels, then the downloaded one.
void LoadTerms();
// Their names in English, which are the columns of the terms.
const std::vector<std::string>& All();

// Empty until one is chosen; English is shown meanwhile.
std::string Current();
// Remembers the choice, and rewrites every label that follows a term.
void Select(const std::string& language);
inline Signal<> changed;

bool HasTerm(std::string_view term);
// As it is written, placeholders and all. An unknown term is logged, and gives the empty text.
std::string RawText(std::string_view term);

// For what shows before the downloaded terms, such as the start-up dialogs: the built-in text of a term with its
// placeholders filled, or the fallback when there are no terms at all.
template <typename... Args>
std::string EarlyText(std::string_view term, std::string_view fallback, const Args&... args) {
  const std::string text = ReplaceAll(RawText(term), "<br>", "\n");
  return TryFormat(text.empty() ? fallback : std::string_view(text), args...).value_or("");
}

}  // namespace Language

// Stands for the downloaded terms. Until it exists, `Localization` has no answers.
class MyLanguageSource : public Component {
 public:
  VYR_COMPONENT(MyLanguageSource, Component);
  static inline Ref<MyLanguageSource> instance;

  static void Create();

 private:
  void OnCreate() override;
};
