// The machine that the game runs on, and the application's own life.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/signal.hpp"

namespace Device {

// Random, made on first use, and kept in the preferences, which it saves until the disk takes it, on a thread of their
// own (`Preferences::IsSaving`).
std::string UniqueIdentifier();
// Whether the identifier is on the disk, so that the account it signs into is not lost with this run. Waits for a save
// that is under way.
bool IsIdentifierStored();
std::string Model();
std::string OperatingSystem();

// Whether any network interface is up. Loopback counts, since the servers may be local.
bool IsNetworkReachable();
// For tests; nothing restores the machine's own answer.
void OverrideNetworkReachable(std::optional<bool> reachable);

}  // namespace Device

namespace Application {

// Asks the main loop to end after this frame.
void Quit();
bool IsQuitting();
void CancelQuit();

// The window came to the foreground (true), or left it, minimised or hidden among others.
inline Signal<bool> focusChanged;

// The window's close button. It ends the game unless someone listens, who then asks the player first.
void RequestClose();
inline Signal<> closeRequested;

// Where the packed content lies: `content` beside the folder of the executable.
std::filesystem::path ContentFolder();

}  // namespace Application
