// The gate in front of every feature that the server can switch off.
#pragma once

#include <string>

// Whether the switch allows its feature. If not, a dialog says so.
bool PassesContentSwitch(const std::string& key);
