// From the folder of sources to the folder of bundles. See docs/content.md.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct PackOptions {
  std::filesystem::path assets;
  std::filesystem::path output;
  std::filesystem::path cache;
  bool keepGoing = false;  // write the bundles in spite of faults
};

struct PackResult {
  std::vector<std::string> faults;
  int assetCount = 0;
  int newResults = 0;  // those that the cache lacked
};

// The components must be registered, and there must be no world.
PackResult Pack(const PackOptions& options);
