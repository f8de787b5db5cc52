// Where assets come from: the sources that are mounted in the current world.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset.hpp"
#include "engine/assets/element.hpp"

struct AssetData {
  Element element;    // what was authored as XML, with every part expanded
  std::string bytes;  // a text, or what the packer baked
};

// A bundle, the built-in content or, in tests and in the packer, the source folder. Names ignore ASCII case.
class AssetSource {
 public:
  virtual ~AssetSource() = default;
  virtual bool Has(AssetKind kind, std::string_view name) const = 0;
  // Null when absent. Throws `ContentError`.
  virtual std::shared_ptr<const AssetData> Load(AssetKind kind, std::string_view name) const = 0;
};

namespace Assets {

// The newest source that has a name serves it.
void Mount(std::shared_ptr<const AssetSource> source);
void Unmount(const AssetSource& source);

bool Has(AssetKind kind, std::string_view name);
std::shared_ptr<const AssetData> Load(AssetKind kind, std::string_view name);

}  // namespace Assets
