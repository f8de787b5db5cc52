// The list of a content version's bundles, with their hashes and dependencies.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.hpp"

class BundleManifest {
 public:
  struct Entry {
    std::string hash;
    std::vector<std::string> dependencies;
  };

  // The text asset that holds it, in the bundle that is named as the platform folder.
  static constexpr std::string_view assetName = "AssetBundleManifest";

  // A line a bundle: its name, its hash and its direct dependencies. Throws `BundleError`.
  static BundleManifest Parse(std::string_view text);
  std::string ToText() const;

  std::vector<std::string> AllBundles() const;
  std::vector<std::string> BundlesWithVariant() const;  // those named "base.variant"
  std::string Hash(const std::string& bundle) const;    // empty for an unknown bundle
  // Direct or not, each once, and never the bundle itself.
  std::vector<std::string> AllDependencies(const std::string& bundle) const;

  OrderedMap<std::string, Entry> bundles;
};

// 128 bits in hexadecimal.
std::string ContentHash(std::string_view bytes);
