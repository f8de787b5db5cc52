// Tying the device services to the player's folders for one run of the game.
#pragma once

#include <filesystem>

namespace Services {

// Opens the preferences, the player's own "settings.txt" and the bundle cache, all below `home` or, when that is
// empty, in the XDG folders, and holds them for this process alone. Throws, naming the folder, when another game
// holds them, and, naming the file, when the preferences are there but cannot be read.
void Open(const std::filesystem::path& home);
// Saves the preferences, lets the folders go, and leaves every service as it is in a new process.
void Close();

}  // namespace Services
