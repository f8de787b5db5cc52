// The downloaded bundles on disk, one version of each. Until a folder is opened it holds and keeps nothing.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

// A bundle is known by the last part of its address, so a new content version reuses the bundles that are unchanged.
namespace BundleCache {

void Open(const std::filesystem::path& folder);
void Close();
bool IsReady();

bool IsCached(const std::string& address, const std::string& hash);
// Nothing when it is absent or damaged. Reading counts as a use.
std::optional<std::string> Read(const std::string& address, const std::string& hash);
void Write(const std::string& address, const std::string& hash, std::string_view bytes);

// The first bytes of a download of that version that was cut, kept beside the bundles so that the next download,
// even after a restart, goes on from them. Writing the whole bundle drops them.
std::string ReadPartial(const std::string& address, const std::string& hash);
void WritePartial(const std::string& address, const std::string& hash, std::string_view bytes);
void DropPartial(const std::string& address, const std::string& hash);

// Drops the bundles that were not used for that long, and then the least recently used until the rest fit.
void SetLimits(std::chrono::seconds expiryDelay, int64_t maximumBytes);

}  // namespace BundleCache
