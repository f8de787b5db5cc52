// Handles on content. Each is just a name, which is looked up among the mounted sources when it is used.
#pragma once

#include <string>

#include "base/enum.hpp"
#include "engine/math/math.hpp"
#include "engine/scene/ref.hpp"

class Node;

// In a library file, each asset is an element named as its kind, in lower case. Terms are rows of texts, not assets;
// the kind only lets the packer check the fields that name them.
VYR_ENUM(AssetKind, int, Template, Scene, Sprite, Sound, Clips, Shape, Text, Term)

template <AssetKind kind>
struct Asset {
  std::string name;

  explicit operator bool() const { return !name.empty(); }
  bool operator==(const Asset&) const = default;
};

using Template = Asset<AssetKind::Template>;
using Scene = Asset<AssetKind::Scene>;
using Sprite = Asset<AssetKind::Sprite>;  // textures too
using Sound = Asset<AssetKind::Sound>;
using Term = Asset<AssetKind::Term>;

// A copy of the template, whose root has the template's name. These throw when it is absent or malformed.
Ref<Node> Instantiate(const Template& source, Ref<Node> parent = {});
Ref<Node> Instantiate(const Template& source, Vec3 position, Quat rotation, Ref<Node> parent = {});
// The template's own nodes, on which no hook ever runs. Look below them with `Among::All`.
const Node& Inspect(const Template& source);
