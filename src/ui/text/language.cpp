/*
 * Loads the terms from a CSV text and answers lookups in the chosen language. The header names the
 * languages after its first column, and each row holds a key followed by its texts, so a language
 * has the same index in `languages` and in the texts of a term. ShowCurrentLanguage works out that
 * index after each load and each choice, and RawText reads with it. The choice itself is kept in
 * Preferences, by name.
 */
#include "ui/text/language.hpp"

#include <algorithm>
#include <map>

#include "base/csv.hpp"
#include "base/log.hpp"
#include "base/strings.hpp"
#include "engine/assets/assets.hpp"
#include "engine/scene/world.hpp"
#include "engine/services/preferences.hpp"
#include "engine/ui/label.hpp"

namespace {

constexpr const char* sourceName = "LanguageSource";
constexpr const char* preferenceKey = "Language";

struct Terms : System {
  std::vector<std::string> languages;
  // The transparent comparison lets a string_view be looked up without making a string of it.
  std::map<std::string, std::vector<std::string>, std::less<>> texts;  // one for each language
  size_t shownLanguage = 0;
};

Terms& TheTerms() { return World::Use<Terms>(); }

std::string LabelText(std::string_view term) {
  const std::string text = Language::RawText(term);
  // "-" marks a text left blank on purpose, as opposed to a missing term.
  return text == "-" ? "" : ReplaceAll(text, "<br>", "\n");
}

void ShowCurrentLanguage() {
  Terms& terms = TheTerms();
  const auto chosen = std::ranges::find(terms.languages, Language::Current());
  // With no choice yet, or one that is no longer a column, the first language is shown.
  terms.shownLanguage = chosen == terms.languages.end() ? 0 : chosen - terms.languages.begin();
  Label::SetTranslator(LabelText);
}

}  // namespace

namespace Language {

void LoadTerms() {
  const auto source = Assets::Load(AssetKind::Text, sourceName);
  if (!source) return Log::Error("the content has no text {}", sourceName);
  CsvFile file = ParseCsv(sourceName, source->bytes);
  // The first column holds the keys, so one language needs at least two. Both early returns come
  // before the terms are touched, so a failed load keeps the earlier ones.
  if (file.header.size() < 2) return Log::Error("{} has no language", sourceName);

  Terms& terms = TheTerms();
  terms.languages.assign(file.header.begin() + 1, file.header.end());
  terms.texts.clear();
  for (CsvRow& row : file.rows) {
    // The key is taken out so that the texts start at 0: "k, a, b" becomes k with {a, b}.
    std::string key = std::move(row.cells.front());
    row.cells.erase(row.cells.begin());
    // When a key occurs twice, emplace keeps the first row.
    terms.texts.emplace(std::move(key), std::move(row.cells));
  }
  ShowCurrentLanguage();
}

const std::vector<std::string>& All() { return TheTerms().languages; }

std::string Current() { return Preferences::GetString(preferenceKey); }

// The order matters: ShowCurrentLanguage reads the stored preference, and listeners of `changed`
// look up texts with the index it sets.
void Select(const std::string& language) {
  Preferences::SetString(preferenceKey, language);
  Preferences::SaveInBackground();
  ShowCurrentLanguage();
  changed.Raise();
}

bool HasTerm(std::string_view term) { return TheTerms().texts.contains(term); }

std::string RawText(std::string_view term) {
  const Terms& terms = TheTerms();
  const auto entry = terms.texts.find(term);
  if (entry != terms.texts.end()) return entry->second[terms.shownLanguage];
  // Silent while nothing is loaded, when each lookup would fail.
  if (!terms.texts.empty()) Log::Error("missing term \"{}\"", term);
  return "";
}

}  // namespace Language

void MyLanguageSource::Create() { Node::Create(sourceName)->Add<MyLanguageSource>(); }

void MyLanguageSource::OnCreate() {
  instance = this;
  // The instance has to outlast a change of scene, because Localization gives empty texts without
  // it.
  node().KeepAcrossScenes();
  Language::LoadTerms();
}
