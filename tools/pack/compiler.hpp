// Expanding, checking and baking each asset, unless the cache shows that it has been done.
#pragma once

#include "engine/assets/asset_library.hpp"
#include "tools/pack/cache.hpp"
#include "tools/pack/fingerprints.hpp"
#include "tools/pack/packed_asset.hpp"

// Throws for what is too big for the game to read from a bundle.
void CheckSize(const Origin& origin, uintmax_t bytes);

class Compiler {
 public:
  Compiler(const AssetLibrary& library, Cache& cache, Faults& faults);

  // An asset with a fault is kept as far as it got. Portraits are left for the studio.
  PackedAssets CompileAll();

 private:
  void Compile(const AssetLibrary::Entry& entry, PackedAsset& asset);
  void CheckText(const AssetLibrary::Entry& entry);
  void Check(const AssetData& data, PackedAsset& asset);

  const AssetLibrary& library;
  Cache& cache;
  Faults& faults;
  Fingerprints fingerprints;
  std::string components = Fingerprints::OfComponents();
};
