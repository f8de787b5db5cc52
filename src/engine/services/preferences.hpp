// The device's key-value store. It lives in memory until a file is opened.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/files.hpp"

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

// Replaces all values by the file's; a missing or empty file holds none. Of a damaged file, the settings that are still
// whole are kept and the file itself is moved aside, never written over (`DamagedFile`). A file that is there but
// cannot be read throws `std::system_error`, naming it.
void Open(const std::filesystem::path& file);
// Where the damaged file that the last `Open` met now lies; nothing when the file was sound.
const std::optional<std::filesystem::path>& DamagedFile();
// Empty while the values live only in memory.
const std::filesystem::path& File();
// Saves at once, after any save under way. False, with a warning, when the values could not be put on the disk, which
// then keeps its last file whole. A sync can hold a frame up, so the game saves in the background instead.
bool Save(Durability durability = Durability::Cached);
// Saves, synced, on a thread of its own, so that no frame waits for the disk; the file holds the device id, which a
// power cut must not take with a settings save. A save made while one is under way follows it, without waiting. Every
// other use of the file waits for them first.
void SaveInBackground();
// Whether such a save is still under way.
bool IsSaving();
// Whether the file holds the key as the memory does. Always so without a file.
bool IsSaved(const std::string& key);
// Saves, and then forgets the file and the values.
void Close();

}  // namespace Preferences
