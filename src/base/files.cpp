/*
 * Reads whole files, and replaces one by writing a draft beside it and renaming the draft over it.
 * The throwing functions keep errno before any clean-up call can change it, then report it through
 * Fail. Each request to sync is counted, whether it succeeds or not.
 */
#include "base/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace {

std::atomic<int> syncs = 0;

int Sync(int descriptor) {
  ++syncs;
  return fsync(descriptor);
}

// One write may take only part of the bytes, so the rest is offered again. An interrupted call
// took none and is simply repeated.
bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

[[noreturn]] void Fail(int cause, const std::filesystem::path& file) {
  throw std::system_error(cause, std::generic_category(), file.string());
}

// A rename only lasts once the folder that holds it is on the disk too. The cause of a failure, or 0.
int SyncFolder(const std::filesystem::path& folder) {
  const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return errno;
  const int cause = Sync(descriptor) == 0 ? 0 : errno;
  close(descriptor);
  return cause;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // A file that shrank after its size was taken fails here rather than ending in zero bytes.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::optional<std::string> ReadFileIfPresent(const std::filesystem::path& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0 && errno == ENOENT) return std::nullopt;
  if (descriptor < 0) Fail(errno, file);
  std::string bytes;
  char block[1 << 14];
  for (ssize_t count; (count = read(descriptor, block, sizeof block)) != 0;) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      const int cause = errno;
      close(descriptor);
      Fail(cause, file);
    }
    bytes.append(block, count);
  }
  close(descriptor);
  return bytes;
}

std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ignored;
  // With an error code, a folder that cannot be opened gives an empty walk instead of a throw.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
    if (entry.is_regular_file()) files.push_back(entry);
  }
  std::ranges::sort(files);
  return files;
}

void ReplaceFile(const std::filesystem::path& file, std::string_view bytes, FileAccess access, Durability durability) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  // The draft shares the target's folder, since a rename cannot cross file systems. mkstemp writes
  // the real name over the X's.
  std::string draft = file.string() + ".XXXXXX";
  const int descriptor = mkstemp(draft.data());
  if (descriptor < 0) Fail(errno, file);

  // Without the syncs, a power cut soon after can leave an empty file where the old one was.
  const bool isSynced = durability == Durability::Synced;
  const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0644;
  const bool written =
      fchmod(descriptor, mode) == 0 && WriteAll(descriptor, bytes) && (!isSynced || Sync(descriptor) == 0);
  if (close(descriptor) == 0 && written && rename(draft.c_str(), file.c_str()) == 0) {
    // A failure here throws after the rename, so the file already has its new bytes.
    if (const int cause = isSynced ? SyncFolder(file.parent_path()) : 0) Fail(cause, file);
    return;
  }
  const int cause = errno;
  unlink(draft.c_str());
  Fail(cause, file);
}

int SyncsMade() { return syncs; }
