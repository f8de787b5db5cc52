// The device's key-value store. It lives in memory until a file is opened.
#pragma once

#include <filesystem>
#include <string>

// A key that is absent, or holds another type, reads as the fallback.
namespace Preferences {

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
bool HasKey(const std::string& key);
void DeleteKey(const std::string& key);

// All the values as one text, and back, for a program that puts the device back as it was. They stay in memory.
std::string Export();
void Import(const std::string& text);

// Replaces all values by the file's; a missing or damaged file holds none.
void Open(const std::filesystem::path& file);
void Save();
// Saves, and then forgets the file and the values.
void Close();

}  // namespace Preferences
