// The built-in text "App_info": a count, and then a line for each key and for each value.
#pragma once

#include <filesystem>
#include <string>

namespace GlobalMethod {

// Empty for an absent key.
std::string GetAppInfo(const std::string& key);
bool GetAppInfoBool(const std::string& key, bool defaultValue);
void ReadAppInfo();
// A development aid: replaces the text's source file in that folder.
void WriteAppInfo(const std::filesystem::path& folder);

}  // namespace GlobalMethod
