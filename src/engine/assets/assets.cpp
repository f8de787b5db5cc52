/*
 * Answers asset requests from a stack of sources kept in the current world. Has, Load and Inspect
 * share one search that starts at the newest mount, so a later source hides an earlier one name by
 * name. A template's element is built into a node tree at first use, kept beside its source and
 * copied for each instance.
 */
#include "engine/assets/assets.hpp"

#include <ranges>
#include <unordered_map>

#include "engine/assets/template_builder.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/world.hpp"

namespace {

struct Mounted {
  std::shared_ptr<const AssetSource> source;
  // The key is the name as requested, so spellings that differ only in case get a tree each.
  std::unordered_map<std::string, std::unique_ptr<Node>> templates;  // built on first use
};

struct Shelf : System {
  std::deque<Mounted> sources;
};

Mounted* Serving(AssetKind kind, std::string_view name) {
  for (Mounted& mounted : World::Use<Shelf>().sources | std::views::reverse) {
    if (mounted.source->Has(kind, name)) return &mounted;
  }
  return nullptr;
}

}  // namespace

namespace Assets {

void Mount(std::shared_ptr<const AssetSource> source) { World::Use<Shelf>().sources.push_back({std::move(source)}); }

void Unmount(const AssetSource& source) {
  // The trees built from the source go with it, which ends the references that Inspect gave out.
  std::erase_if(World::Use<Shelf>().sources, [&](const Mounted& mounted) { return mounted.source.get() == &source; });
}

bool Has(AssetKind kind, std::string_view name) { return Serving(kind, name) != nullptr; }

std::shared_ptr<const AssetData> Load(AssetKind kind, std::string_view name) {
  const Mounted* mounted = Serving(kind, name);
  return mounted ? mounted->source->Load(kind, name) : nullptr;
}

}  // namespace Assets

const Node& Inspect(const Template& source) {
  Mounted* mounted = Serving(AssetKind::Template, source.name);
  if (!mounted) throw std::runtime_error("there is no template \"" + source.name + "\"");
  auto& built = mounted->templates[source.name];
  // If Load or Build throws, the entry stays null and the next call tries again.
  if (!built) built = TemplateBuilder::Build(mounted->source->Load(AssetKind::Template, source.name)->element);
  return *built;
}

Ref<Node> Instantiate(const Template& source, Ref<Node> parent) { return Inspect(source).Copy(parent); }

Ref<Node> Instantiate(const Template& source, Vec3 position, Quat rotation, Ref<Node> parent) {
  return Inspect(source).Copy(position, rotation, parent);
}
