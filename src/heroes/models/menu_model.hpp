// Battle units with their fighting switched off, as menus show them.
// Await `AssetBundleLoader::InitializePrefab(row.prefabName)` first.
#pragma once

#include <string_view>

#include "engine/scene/ref.hpp"

class Node;
struct MonsterAttribute;

// An owned hero's uid gives it the looks of its enchant level. Absent when the row's template is.
Ref<Node> MakeDisplayModel(const MonsterAttribute& row, Ref<Node> parent, int64_t uid, std::string_view layerName,
                           bool fullyEnchanted = false);

namespace GlobalMethod {

// For a window: a hundred canvas units to the world's one, facing the player, with its feet at the spawn point.
void LoadHeroMeshInMenu(Ref<Node>& model, const MonsterAttribute& row, Ref<Node> spawnPoint, std::string_view team,
                        int64_t uid, std::string_view layerName, int enchantLevel);

}  // namespace GlobalMethod
