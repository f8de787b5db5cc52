/*
 * Hashes an element together with the declarations it may draw on, directly or through one
 * another. Text is spelled out, cut into words, and the words that match a part or a constant are
 * followed in turn. A word that matches by chance costs at most a needless rebuild. Summaries of
 * declarations are kept, so assets that share a part do not spell it again.
 */
#include "tools/pack/fingerprints.hpp"

#include <unordered_set>

#include "engine/bundles/bundle_manifest.hpp"
#include "engine/reflect/component_type.hpp"
#include "engine/scene/component.hpp"

namespace {

// Lines count too, since the results remember where each name was written.
void Spell(const Element& element, std::string& text) {
  // The brackets record nesting: a child moved out to become a sibling changes the text, and so
  // the hash.
  text.append("<").append(std::to_string(element.origin.line)).append(" ").append(element.name);
  for (const auto& attribute : element.attributes) {
    text.append("\n").append(attribute.name).append("=").append(attribute.value);
  }
  text.append("\n").append(element.text);
  for (const Element& child : element.children) Spell(child, text);
  text += '>';
}

std::string Spell(const Element& element) {
  // The file is named once here; the elements below add their line numbers.
  std::string text = element.origin.ToString();
  Spell(element, text);
  return text;
}

// The longest runs of letters, digits and underscores, and of those with dashes too, that do not start with a digit.
std::unordered_set<std::string_view> NamesIn(std::string_view text) {
  // The views point into the text, so they must not be kept longer than it.
  std::unordered_set<std::string_view> names;
  const auto note = [&](size_t& start, size_t end) {
    // Digits and the dash sort up to '9' and are refused as a first character; letters and the
    // underscore come after it.
    if (end > start && text[start] > '9') names.insert(text.substr(start, end - start));
    start = end + 1;
  };
  size_t wordStart = 0;
  size_t dashedStart = 0;
  // Goes one past the end, where a made-up space closes the last word.
  for (size_t i = 0; i <= text.size(); ++i) {
    const unsigned char letter = i < text.size() ? text[i] : ' ';
    if (std::isalnum(letter) || letter == '_') continue;
    // A dash ends a word but not a dashed run: `max-size` gives `max`, `size` and `max-size`.
    note(wordStart, i);
    if (letter != '-') note(dashedStart, i);
  }
  return names;
}

}  // namespace

std::string Fingerprints::Of(const Element& authored) {
  auto [hashes, used] = Summarise(Spell(authored));
  std::vector<std::string_view> unread(used.begin(), used.end());
  // A name is queued only when it is new to `used`, so declarations that name each other still
  // come to an end. The sets are sorted by text, which keeps the order of the hashes the same from
  // run to run.
  while (!unread.empty()) {
    const Summary& declaration = OfDeclaration(unread.back());
    unread.pop_back();
    hashes += declaration.hash;
    for (const std::string_view name : declaration.uses) {
      if (used.insert(name).second) unread.push_back(name);
    }
  }
  return ContentHash(hashes);
}

std::string Fingerprints::OfComponents() {
  // Sorted by hash, so the order in which the types are listed does not matter.
  std::set<std::string> descriptions;
  for (const ComponentType* type : ComponentType::All()) {
    std::string text(type->schema.name);
    for (const auto& field : type->schema.fields) text += fmt::format(" {}:{}", field.name, field.type->type.name());
    for (const auto& method : type->schema.methods) text += fmt::format(" {}()", method.name);
    // The child paths come from an instance, so a component is made just to ask for them.
    for (const std::string& path : type->make()->ChildPaths()) text += " /" + path;
    descriptions.insert(ContentHash(text));
  }
  return ContentHash(std::accumulate(descriptions.begin(), descriptions.end(), std::string()));
}

Fingerprints::Summary Fingerprints::Summarise(std::string_view text) const {
  Summary summary{ContentHash(text)};
  for (const std::string_view name : NamesIn(text)) {
    // Stores the vocabulary's own key instead of the word found, because the text is gone after
    // the call while the summary is kept.
    if (const auto part = vocabulary.parts.find(name); part != vocabulary.parts.end()) summary.uses.insert(part->first);
    const auto constant = vocabulary.constants.find(name);
    if (constant != vocabulary.constants.end()) summary.uses.insert(constant->first);
  }
  return summary;
}

const Fingerprints::Summary& Fingerprints::OfDeclaration(std::string_view name) {
  if (const auto known = declarations.find(name); known != declarations.end()) return known->second;
  const auto part = vocabulary.parts.find(name);
  const auto constant = vocabulary.constants.find(name);
  // A part and a constant may share a name; then both count.
  const std::string text = (part == vocabulary.parts.end() ? "" : Spell(part->second)) +
                           (constant == vocabulary.constants.end() ? "" : constant->second);
  return declarations[name] = Summarise(text);
}
