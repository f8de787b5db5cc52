// Writing the bundles, their manifest and the map of on-demand assets.
#pragma once

#include <filesystem>

#include "engine/bundles/bundle_manifest.hpp"
#include "tools/pack/cache.hpp"
#include "tools/pack/packed_asset.hpp"

inline constexpr std::string_view tablesBundle = "globaldata";
inline constexpr std::string_view platformFolder = "android";

bool IsOnDemand(std::string_view bundle);

class BundleWriter {
 public:
  // Every asset must have its bundle by now.
  BundleWriter(const PackedAssets& assets, Cache& cache, std::filesystem::path output)
      : assets(assets), cache(cache), output(std::move(output)) {}

  void WriteAll();

 private:
  using Members = std::vector<const PackedAsset*>;

  PackedAsset Text(std::string_view name, std::string_view text);
  std::vector<std::string> DependenciesOf(const std::string& bundle, const Members& members) const;
  std::string AssetBundleMap() const;
  void WriteBuiltIn(Members members);
  // Leaves the file alone when it is up to date. Returns its hash.
  std::string Write(const std::filesystem::path& file, const Members& members);

  const PackedAssets& assets;
  Cache& cache;
  std::filesystem::path output;
};
