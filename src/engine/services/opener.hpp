// Opening web and mail addresses in the player's own programs.
#pragma once

#include <functional>
#include <string>

#include "base/signal.hpp"

namespace Opener {

// The address was accepted, but no program on this device could be started to open it.
inline Signal<const std::string&> failed;

// Refuses, with false, all but http, https and mailto addresses.
bool Open(const std::string& address);

// Who is handed the accepted addresses: nobody, until the services are opened.
using Launcher = std::function<void(const std::string& address)>;
void SetLauncher(Launcher launcher);
void LaunchOnDesktop(const std::string& address);

}  // namespace Opener
