/*
 * Reads settings from lines of text, with overrides in memory that win over the settings asset.
 * ForEachSetting splits the lines for Parse, which serves Get and OverrideFromText, and for
 * RepeatedKeys; MalformedLines makes its own pass with the same line numbers.
 */
#include "engine/services/settings.hpp"

#include <map>

#include "base/strings.hpp"
#include "engine/assets/assets.hpp"

namespace Settings {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

Values overrides;

bool IsComment(std::string_view line) { return Trim(line).empty() || Trim(line).starts_with('#'); }

// Calls `visit(number, key, value)` for each setting, numbering lines from 1.
void ForEachSetting(std::string_view lines, const auto& visit) {
  int number = 0;
  for (const std::string_view line : Split(lines, '\n')) {
    ++number;
    // Only the first sign splits, so "a = b=c" gives the key "a" the value "b=c".
    const size_t equals = line.find('=');
    if (equals == line.npos || IsComment(line)) continue;
    visit(number, Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)));
  }
}

// A later line holds over an earlier one with the same key.
Values Parse(std::string_view lines) {
  Values values;
  ForEachSetting(lines, [&](int, std::string_view key, std::string_view value) { values[std::string(key)] = value; });
  return values;
}

}  // namespace

std::vector<int> MalformedLines(std::string_view lines) {
  std::vector<int> malformed;
  int number = 0;
  for (const std::string_view line : Split(lines, '\n')) {
    ++number;
    if (!IsComment(line) && (line.find('=') == line.npos || Trim(line).starts_with('='))) malformed.push_back(number);
  }
  return malformed;
}

std::vector<RepeatedKey> RepeatedKeys(std::string_view lines) {
  std::vector<RepeatedKey> repeated;
  std::map<std::string, int, std::less<>> firstLine;
  ForEachSetting(lines, [&](int number, std::string_view key, std::string_view) {
    if (key.empty()) return;  // a malformed line
    const auto [first, isNew] = firstLine.emplace(key, number);
    if (!isNew) repeated.push_back({number, first->second, std::string(key)});
  });
  return repeated;
}

std::string Get(std::string_view key) {
  // An override with an empty value still hides the file's.
  if (const auto entry = overrides.find(key); entry != overrides.end()) return entry->second;
  const auto file = Assets::Load(AssetKind::Text, "Settings");
  // The text is parsed anew on each call, and indexing the temporary map yields an empty string
  // for an absent key.
  return file ? Parse(file->bytes)[std::string(key)] : std::string();
}

void Override(std::string_view key, std::string_view value) { overrides[std::string(key)] = value; }

// Adds to the overrides already there, replacing those with the same key.
void OverrideFromText(std::string_view lines) {
  for (const auto& [key, value] : Parse(lines)) Override(key, value);
}

void ClearOverrides() { overrides.clear(); }

}  // namespace Settings
