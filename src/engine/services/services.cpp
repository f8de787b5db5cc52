#include "engine/services/services.hpp"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "base/files.hpp"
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

}  // namespace

void Services::Open(const std::filesystem::path& home) {
  const auto configuration = home.empty() ? XdgFolder("XDG_CONFIG_HOME", ".config") : home;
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
  Settings::ClearOverrides();
  BundleCache::Close();
  Opener::SetLauncher({});
  GameService::SetProvider({});
  Analytics::client.reset();
  Device::OverrideNetworkReachable({});
  Application::CancelQuit();
}
