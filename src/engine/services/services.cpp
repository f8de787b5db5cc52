#include "engine/services/services.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "base/files.hpp"
#include "base/log.hpp"
#include "engine/bundles/bundle_cache.hpp"
#include "engine/services/analytics.hpp"
#include "engine/services/device.hpp"
#include "engine/services/game_service.hpp"
#include "engine/services/opener.hpp"
#include "engine/services/preferences.hpp"
#include "engine/services/settings.hpp"

namespace {

std::filesystem::path XdgFolder(const char* variable, const char* belowHome) {
  if (const char* given = std::getenv(variable); given && *given == '/') return std::filesystem::path(given) / "vyr";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / belowHome / "vyr";
}

int homeLock = -1;

void Unlock() {
  if (homeLock >= 0) close(homeLock);
  homeLock = -1;
}

// Two games on one home would sign into one account, and the last to close would write over the other's files. A
// read-only home still holds an id to sign in with, so where no lock file can be made, the folder itself is locked.
void Lock(const std::filesystem::path& folder) {
  Unlock();
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const std::filesystem::path file = folder / "lock";
  homeLock = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (homeLock < 0) homeLock = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (homeLock < 0) homeLock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (homeLock < 0) return Log::Warning("cannot lock {}: {}", folder.string(), std::strerror(errno));
  if (flock(homeLock, LOCK_EX | LOCK_NB) == 0) return;
  Unlock();
  throw std::runtime_error(fmt::format("the game already runs with its files in {}", folder.string()));
}

}  // namespace

void Services::Open(const std::filesystem::path& home) {
  const auto configuration = home.empty() ? XdgFolder("XDG_CONFIG_HOME", ".config") : home;
  Lock(configuration);
  try {
    Preferences::Open(configuration / "preferences.json");
  } catch (const std::system_error& failure) {
    // Going on would make a new device id, and so a new account, over the player's.
    throw std::runtime_error(fmt::format("cannot read the preferences {}", failure.what()));
  }
  Settings::OverrideFromText(ReadFile(configuration / "settings.txt").value_or(""));
  BundleCache::Open((home.empty() ? XdgFolder("XDG_CACHE_HOME", ".cache") : home) / "bundles");
  Opener::SetLauncher(Opener::LaunchOnDesktop);
}

void Services::Close() {
  Preferences::Close();
  Unlock();
  Settings::ClearOverrides();
  BundleCache::Close();
  Opener::SetLauncher({});
  GameService::SetProvider({});
  Analytics::client.reset();
  Device::OverrideNetworkReachable({});
  Application::CancelQuit();
}
