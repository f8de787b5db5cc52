/*
 * Holds the assets by kind and lower-case name, and follows their references to gather what a
 * bundle needs.
 */
#include "tools/pack/packed_asset.hpp"

#include "base/strings.hpp"

void PackedAssets::Put(PackedAsset asset) {
  // Made before the move, which may empty the name.
  const Key key{asset.kind, ToLower(asset.name)};
  all.insert_or_assign(key, std::move(asset));
}

const PackedAsset* PackedAssets::Find(AssetKind kind, std::string_view name) const {
  const auto found = all.find({kind, ToLower(name)});
  return found == all.end() ? nullptr : &found->second;
}

std::vector<const PackedAsset*> PackedAssets::Closure(std::vector<const PackedAsset*> assets) const {
  std::set<const PackedAsset*> seen(assets.begin(), assets.end());
  // Goes by index because the vector grows under the loop; `seen` stops cycles and repeats.
  for (size_t next = 0; next < assets.size(); ++next) {
    for (const Reference& reference : assets[next]->references) {
      const PackedAsset* named = Find(reference.kind, reference.name);
      if (named && seen.insert(named).second) assets.push_back(named);
    }
  }
  return assets;
}
