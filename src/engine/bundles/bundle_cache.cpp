/*
 * Keeps bundles as files in a folder, under the last part of their address and their hash. Each
 * operation first turns address and hash into a path, which is empty while the cache is closed or
 * a name is not plain. Writing a whole bundle clears its folder first, and reading one renews its
 * file time, by which the limits later choose what to drop. Disk errors while writing are logged
 * and not passed on, since a bundle can do without the cache.
 */
#include "engine/bundles/bundle_cache.hpp"

#include <algorithm>
#include <vector>

#include "base/files.hpp"
#include "base/log.hpp"
#include "engine/bundles/bundle.hpp"
#include "engine/bundles/bundle_manifest.hpp"

namespace fs = std::filesystem;

// A bundle lies in the file "NAME/HASH", whose time is that of its last use.
namespace BundleCache {
namespace {

struct Stored {
  fs::path file;
  fs::file_time_type used;
  int64_t size;
};

fs::path openFolder;

// Empty when the cache is closed, and for names that could leave its folder.
fs::path FileOf(const std::string& address, const std::string& hash) {
  // An address that ends in "/a/ui" gives "ui". One without a slash is taken whole, as `npos` + 1
  // is 0.
  const std::string name = address.substr(address.rfind('/') + 1);
  return IsReady() && Bundle::IsPlainName(name) && Bundle::IsPlainName(hash) ? openFolder / name / hash : fs::path();
}

fs::path PartialOf(const std::string& address, const std::string& hash) {
  fs::path file = FileOf(address, hash);
  return file.empty() ? file : file += ".part";
}

// Partial downloads are listed too, so they count towards the limits and expire like whole
// bundles.
std::vector<Stored> NewestFirst() {
  std::vector<Stored> stored;
  std::error_code ignored;
  for (const auto& bundle : fs::directory_iterator(openFolder, ignored)) {
    for (const auto& file : fs::directory_iterator(bundle, ignored)) {
      if (!file.is_regular_file(ignored)) continue;
      stored.push_back({file, file.last_write_time(ignored), static_cast<int64_t>(file.file_size(ignored))});
    }
  }
  std::ranges::sort(stored, std::greater(), &Stored::used);
  return stored;
}

}  // namespace

void Open(const fs::path& folder) { openFolder = folder; }
void Close() { openFolder.clear(); }
bool IsReady() { return !openFolder.empty(); }

bool IsCached(const std::string& address, const std::string& hash) {
  std::error_code ignored;
  return fs::is_regular_file(FileOf(address, hash), ignored);
}

std::optional<std::string> Read(const std::string& address, const std::string& hash) {
  const fs::path file = FileOf(address, hash);
  auto bytes = ReadFile(file);
  if (!bytes) return std::nullopt;
  std::error_code ignored;
  if (ContentHash(*bytes) != hash) {
    // A damaged file is removed, so that `IsCached` no longer reports it.
    fs::remove(file, ignored);
    return std::nullopt;
  }
  fs::last_write_time(file, fs::file_time_type::clock::now(), ignored);
  return bytes;
}

void Write(const std::string& address, const std::string& hash, std::string_view bytes) {
  const fs::path file = FileOf(address, hash);
  if (file.empty()) return;
  try {
    // Takes the other versions and any partial download of this bundle with it, which keeps the
    // cache to one version of each.
    fs::remove_all(file.parent_path());
    ReplaceFile(file, bytes);
  } catch (const std::system_error& failure) {
    Log::Warning("cannot cache a bundle: {}", failure.what());
  }
}

std::string ReadPartial(const std::string& address, const std::string& hash) {
  const fs::path file = PartialOf(address, hash);
  return file.empty() ? std::string() : ReadFile(file).value_or(std::string());
}

void WritePartial(const std::string& address, const std::string& hash, std::string_view bytes) {
  const fs::path file = PartialOf(address, hash);
  if (file.empty()) return;
  try {
    ReplaceFile(file, bytes);
  } catch (const std::system_error& failure) {
    Log::Warning("cannot keep the start of a bundle: {}", failure.what());
  }
}

void DropPartial(const std::string& address, const std::string& hash) {
  std::error_code ignored;
  fs::remove(PartialOf(address, hash), ignored);
}

void SetLimits(std::chrono::seconds expiryDelay, int64_t maximumBytes) {
  const auto now = fs::file_time_type::clock::now();
  int64_t total = 0;
  for (const Stored& stored : NewestFirst()) {
    total += stored.size;
    const auto age = std::chrono::duration_cast<std::chrono::seconds>(now - stored.used);
    std::error_code ignored;
    // The total also counts the files removed here, so once it passes the maximum all older ones
    // go. With 100 bytes allowed, files of 60, 50 and 10 from new to old reach 60, 110 and 120,
    // and only the first stays.
    if (total > maximumBytes || age > expiryDelay) fs::remove(stored.file, ignored);
  }
}

}  // namespace BundleCache
