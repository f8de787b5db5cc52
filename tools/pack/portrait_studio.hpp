// Drawing portraits: sprites that show a template. See docs/content.md.
#pragma once

#include <memory>

#include "engine/assets/asset_library.hpp"
#include "engine/math/color.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/reflect/schema.hpp"
#include "tools/pack/cache.hpp"
#include "tools/pack/packed_asset.hpp"

struct Portrait {
  VYR_RECORD(Portrait, name, bundle, portrait, size, focus, at, span, yaw, pitch, background, clip, time, show, hide);

  std::string name;
  std::string bundle;
  Template portrait;
  Vec2 size{128};
  std::string focus;
  Vec3 at{0};
  float span = 2.4f;
  float yaw = 20;
  float pitch = 6;
  Color background = Colors::clear;
  std::string clip;
  float time = 0;
  std::vector<std::string> show;
  std::vector<std::string> hide;
};

// Throws `ContentError`.
Portrait ReadPortrait(const Element& sprite, AssetObserver observer = {});

// Gives each portrait its picture. It only needs a display for those that the cache lacks.
void DrawPortraits(const std::shared_ptr<const AssetLibrary>& library, PackedAssets& assets, Cache& cache,
                   Faults& faults);
