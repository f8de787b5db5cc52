// Checking the term files.
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "tools/pack/faults.hpp"

// The keys that the files in the folder declare.
std::set<std::string> CheckTerms(const std::filesystem::path& folder, Faults& faults);
