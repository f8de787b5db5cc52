#include "engine/services/device.hpp"

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <fstream>
#include <random>

#include "engine/services/preferences.hpp"

namespace {

const std::string identifierKey = "DeviceIdentifier";
std::optional<bool> reachableOverride;
bool quitting = false;

utsname Kernel() {
  utsname kernel{};
  uname(&kernel);
  return kernel;
}

bool AnyInterfaceIsUp() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return true;  // unknown, so let the connection find out
  bool up = false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) up |= (each->ifa_flags & IFF_UP) != 0;
  freeifaddrs(interfaces);
  return up;
}

}  // namespace

std::string Device::UniqueIdentifier() {
  const bool isNew = Preferences::GetString(identifierKey).empty();
  if (isNew) {
    // It signs the player in, so it comes from the system's entropy and not from the game's seeded source.
    std::random_device entropy;
    Preferences::SetString(identifierKey,
                           fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy()));
  }
  // Every sign-in asks for it, so it must not wait for the sync of a save under way, which would hold the frame. Any
  // save that began after the id was made holds it.
  if (isNew || (!Preferences::IsSaving() && !Preferences::IsSaved(identifierKey))) Preferences::SaveInBackground();
  return Preferences::GetString(identifierKey);
}

bool Device::IsIdentifierStored() {
  return !Preferences::GetString(identifierKey).empty() && Preferences::IsSaved(identifierKey);
}

std::string Device::Model() {
  std::string product;
  std::getline(std::ifstream("/sys/class/dmi/id/product_name"), product);
  return product.empty() ? fmt::format("PC ({})", Kernel().machine) : product;
}

std::string Device::OperatingSystem() {
  const utsname kernel = Kernel();
  return fmt::format("{} {}", kernel.sysname, kernel.release);
}

bool Device::IsNetworkReachable() { return reachableOverride ? *reachableOverride : AnyInterfaceIsUp(); }
void Device::OverrideNetworkReachable(std::optional<bool> reachable) { reachableOverride = reachable; }

void Application::Quit() { quitting = true; }
bool Application::IsQuitting() { return quitting; }
void Application::CancelQuit() { quitting = false; }

void Application::RequestClose() {
  if (!closeRequested.HasSubscribers()) return Quit();
  closeRequested.Raise();
}

std::filesystem::path Application::ContentFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}
