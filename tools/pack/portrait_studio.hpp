// Drawing portraits: sprites that show a template. See docs/content.md.
#pragma once

#include "engine/assets/assets.hpp"
#include "tools/pack/cache.hpp"
#include "tools/pack/packed_asset.hpp"

// Gives each portrait its picture. It only needs a display for those that the cache lacks.
void DrawPortraits(const AssetSource& library, PackedAssets& assets, Cache& cache, Faults& faults);
