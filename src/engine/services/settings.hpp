// The addresses and identifiers of a deployment: the "key = value" lines of assets/builtin/Settings.txt.
#pragma once

#include <string>
#include <string_view>

namespace Settings {

// Empty when there is no such setting.
std::string Get(std::string_view key);

// Overrides hold over the file, until they are cleared.
void Override(std::string_view key, std::string_view value);
void OverrideFromText(std::string_view lines);
void ClearOverrides();

}  // namespace Settings
