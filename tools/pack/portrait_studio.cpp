/*
 * Renders the sprites that refer to a template and stores the pictures in their `bytes`. The cache
 * is asked first, under the joined XML of what the sprite uses, and a world and display are set up
 * only once a picture has to be drawn. They are then shared by later portraits, until a fault
 * throws them away. While drawing, templates are loaded through a filter that strips them to what
 * can be seen.
 */
#include "tools/pack/portrait_studio.hpp"

#include "engine/platform/display.hpp"
#include "engine/reflect/field_types.hpp"
#include "engine/render/portrait.hpp"
#include "engine/scene/world.hpp"

namespace {

bool IsPartOfLook(std::string_view component) {
  return component == "Mesh" || component == "Model" || component == "Animator";
}

// A sitter must not come to life: its game components would look for a battle.
void KeepOnlyLook(Element& node) {
  // An attribute with a dot belongs to the component before it: "Mesh.size" stays and
  // "Fighter.team" goes. One without a dot belongs to the node itself and stays.
  std::erase_if(node.attributes, [](const Element::Attribute& attribute) {
    const size_t dot = attribute.name.find('.');
    return dot != std::string::npos && !IsPartOfLook(attribute.name.substr(0, dot));
  });
  // Unwanted components go first, so the recursion below meets just the nested nodes and the parts
  // of the look.
  std::erase_if(node.children, [](const Element& child) { return child.name != "node" && !IsPartOfLook(child.name); });
  for (Element& child : node.children) {
    if (child.name == "node") KeepOnlyLook(child);
  }
}

// Passes a source on, with its templates cut down. It keeps a reference, so the source must
// outlive it.
class Looks : public AssetSource {
 public:
  explicit Looks(const AssetSource& source) : source(source) {}

  bool Has(AssetKind kind, std::string_view name) const override { return source.Has(kind, name); }

  std::shared_ptr<const AssetData> Load(AssetKind kind, std::string_view name) const override {
    auto whole = source.Load(kind, name);
    if (!whole || kind != AssetKind::Template) return whole;
    // The loaded data is shared and const, so the cutting is done on a copy; the library's own
    // template stays whole.
    const auto look = std::make_shared<AssetData>(*whole);
    KeepOnlyLook(look->element);
    return look;
  }

 private:
  const AssetSource& source;
};

// The members are built before the constructor's body runs, so the source is mounted once the
// world and the display exist.
struct Studio {
  explicit Studio(const AssetSource& source) { Assets::Mount(std::make_shared<Looks>(source)); }

  World world;
  Display display{{.offscreen = true}};
};

}  // namespace

void DrawPortraits(const AssetSource& library, PackedAssets& assets, Cache& cache, Faults& faults) {
  std::optional<Studio> studio;
  for (auto& [key, asset] : assets.all) {
    if (asset.kind != AssetKind::Sprite || asset.references.empty()) continue;
    const Reference& sitter = asset.references.front();
    // The reference is left in place, so `Packer::CheckReferences` still gets to see the sitter's
    // name.
    if (!assets.Find(sitter.kind, sitter.name)) continue;

    std::string ingredients;
    // A change to anything the sprite reaches changes this text, and with it the picture's key in
    // the cache.
    for (const PackedAsset* used : assets.Closure({&asset})) ingredients += used->xml;
    try {
      asset.bytes = cache.Bake(ingredients, [&] {
        if (!studio) studio.emplace(library);
        return ReadRecord<Portrait>(library.Load(asset.kind, asset.name)->element).Take(studio->display).ToPng();
      });
      asset.references.clear();  // the picture stands on its own
    } catch (const std::exception& fault) {
      faults.Add(asset.origin, fault.what());
      studio.reset();  // the sitter may still be in it
    }
  }
}
