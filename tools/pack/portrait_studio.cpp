#include "tools/pack/portrait_studio.hpp"

#include "engine/animation/animator.hpp"
#include "engine/assets/template_builder.hpp"
#include "engine/platform/display.hpp"
#include "engine/reflect/field_types.hpp"
#include "engine/render/atmosphere.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/world.hpp"

namespace {

constexpr float pixelsPerUnit = 2;
constexpr float largestSide = 1024;
constexpr float lensDegrees = 18;
constexpr float outlinePixels = 2.5f;

bool IsPartOfLook(std::string_view component) {
  return component == "Mesh" || component == "Model" || component == "Animator";
}

// A sitter must not come to life: its game components would look for a battle.
void KeepOnlyLook(Element& node) {
  std::erase_if(node.attributes, [](const Element::Attribute& attribute) {
    const size_t dot = attribute.name.find('.');
    return dot != std::string::npos && !IsPartOfLook(attribute.name.substr(0, dot));
  });
  std::erase_if(node.children, [](const Element& child) { return child.name != "node" && !IsPartOfLook(child.name); });
  for (Element& child : node.children) {
    if (child.name == "node") KeepOnlyLook(child);
  }
}

class Studio {
 public:
  explicit Studio(const std::shared_ptr<const AssetLibrary>& library) { Assets::Mount(library); }

  std::string Photograph(const Portrait& portrait) {
    const Ref<Node> set = Node::Create("Set");
    const std::unique_ptr<Node, void (*)(Node*)> cleared(set.get(), [](Node* node) { node->Hide(), node->Destroy(); });
    Node& sitter = Seat(portrait, *set);
    const Vec2 pixels = portrait.size * pixelsPerUnit;
    const Camera& camera = Aim(portrait, sitter, *set);
    return display.Photograph(camera, static_cast<int>(pixels.x), static_cast<int>(pixels.y)).ToPng();
  }

 private:
  static Node& Named(const Node& sitter, const std::string& name) {
    const Ref<Node> found = sitter.Search(name, Among::All);
    if (!found) throw std::runtime_error("the template has no node \"" + name + '"');
    return *found;
  }

  Node& Seat(const Portrait& portrait, Node& set) {
    Element look = Assets::Load(AssetKind::Template, portrait.portrait.name)->element;
    KeepOnlyLook(look);
    Node& sitter = *TemplateBuilder::Build(look)->Copy(set);
    sitter.Show();
    for (const std::string& name : portrait.hide) Named(sitter, name).Hide();
    for (const std::string& name : portrait.show) Named(sitter, name).Show();
    for (const Ref<Animator>& animator : sitter.GetAllBelow<Animator>()) animator->Play(portrait.clip);
    for (int frame = 0; frame <= Truncate(portrait.time * Time::framesPerSecond); ++frame) world.Step();

    const float pixelAtUnitDistance = 2 * std::tan(glm::radians(lensDegrees / 2)) / (portrait.size.y * pixelsPerUnit);
    for (const Ref<Model>& model : sitter.GetAllBelow<Model>()) model->outline = outlinePixels * pixelAtUnitDistance;
    return sitter;
  }

  static const Camera& Aim(const Portrait& portrait, const Node& sitter, Node& set) {
    const Vec3 target = (portrait.focus.empty() ? sitter : Named(sitter, portrait.focus)).position() + portrait.at;
    const float distance = portrait.span / 2 / std::tan(glm::radians(lensDegrees / 2));
    Node& tripod = *Node::Create("Camera", set);
    tripod.SetAngles({portrait.pitch, 180 + portrait.yaw, 0});
    tripod.SetPosition(target - tripod.forward() * distance);
    tripod.Add<Atmosphere>()->sunAngles = {35, 205 + portrait.yaw, 0};

    Camera& camera = *tripod.Add<Camera>();
    camera.fieldOfView = lensDegrees;
    camera.nearClip = distance / 10;
    camera.background = portrait.background;
    return camera;
  }

  World world;
  Display display{{.offscreen = true}};
};

}  // namespace

Portrait ReadPortrait(const Element& sprite, AssetObserver observer) {
  auto portrait = ReadRecord<Portrait>(sprite, std::move(observer));
  const Vec2 size = portrait.size;
  if (!(std::min(size.x, size.y) >= 1 && std::max(size.x, size.y) <= largestSide && portrait.span > 0)) {
    throw ContentError(sprite.origin, "a portrait needs a size from 1 to 1024 and a span above 0");
  }
  return portrait;
}

void DrawPortraits(const std::shared_ptr<const AssetLibrary>& library, PackedAssets& assets, Cache& cache,
                   Faults& faults) {
  std::optional<Studio> studio;
  for (auto& [key, asset] : assets.all) {
    if (asset.kind != AssetKind::Sprite || asset.references.empty()) continue;
    const Reference& sitter = asset.references.front();
    if (!assets.Find(sitter.kind, sitter.name)) continue;

    std::string ingredients;
    for (const PackedAsset* used : assets.Closure({&asset})) ingredients += used->xml;
    try {
      asset.bytes = cache.Bake(ingredients, [&] {
        if (!studio) studio.emplace(library);
        return studio->Photograph(ReadPortrait(library->Load(asset.kind, asset.name)->element));
      });
      asset.references.clear();  // the picture stands on its own
    } catch (const std::exception& fault) {
      faults.Add(asset.origin, fault.what());
    }
  }
}
