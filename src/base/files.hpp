// Reading and replacing whole files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
// Nothing when there is no such file. One that is there but cannot be read throws `std::system_error`, naming it.
std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& file);

// At any depth, sorted. None when there is no such folder.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder);

enum class FileAccess { Shared, OwnerOnly };
// A sync can hold the caller for longer than a frame, so only what cannot be had again waits for the disk: what a
// power cut may take (the new bytes, or the old ones too on some file systems) is otherwise fetched or set again.
enum class Durability { Cached, Synced };

// Makes the folders on the way. A reader sees the old bytes or the new, never a part. When synced, the new bytes are on
// the disk, folder and all, once it returns. Throws `std::system_error`.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes, FileAccess access = FileAccess::Shared,
                 Durability durability = Durability::Cached);
// How many times this process has waited for the disk, for the figures of a launch.
int SyncsMade();
