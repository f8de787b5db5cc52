// The addresses and identifiers of a deployment: the "key = value" lines of assets/builtin/Settings.txt.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Settings {

// The numbers, from 1, of the lines that are neither blank, nor a '#' comment, nor "key = value": they would be
// skipped.
std::vector<int> MalformedLines(std::string_view lines);

// A line that sets a key which an earlier line set too: the game takes the later one, without a word.
struct RepeatedKey {
  int line;
  int firstLine;
  std::string key;
};
std::vector<RepeatedKey> RepeatedKeys(std::string_view lines);

// Empty when there is no such setting.
std::string Get(std::string_view key);

// Overrides hold over the file, until they are cleared.
void Override(std::string_view key, std::string_view value);
void OverrideFromText(std::string_view lines);
void ClearOverrides();

}  // namespace Settings
