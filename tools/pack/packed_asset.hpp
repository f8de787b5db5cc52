// An asset on its way into a bundle. Its content stays in the cache until a bundle must be written anew.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tools/pack/faults.hpp"

struct PackedAsset {
  AssetKind kind;
  std::string name;
  std::string bundle;
  Origin origin;
  std::vector<Reference> references;
  // Keys of the cache, each empty when there is no such content.
  std::string xml;
  std::string bytes;
};

class PackedAssets {
 public:
  using Key = std::pair<AssetKind, std::string>;

  void Put(PackedAsset asset);
  const PackedAsset* Find(AssetKind kind, std::string_view name) const;
  // These assets and all that they name, directly or not, in a fixed order.
  std::vector<const PackedAsset*> Closure(std::vector<const PackedAsset*> assets) const;

  std::map<Key, PackedAsset> all;  // by lower-case name
};
