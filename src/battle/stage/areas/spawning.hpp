// What all monster spawners do alike.
#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/math.hpp"
#include "engine/scene/ref.hpp"

class MonsterFSM;
class Node;

// The nodes at and below the spawner whose names start so, in hierarchy order.
std::vector<Ref<Node>> PointsNamed(const Node& spawner, std::string_view prefix);

// The counters' ranges overlap, and those that outlive a battle grow into any range. A dead unit's uid counts as used
// too, since a second kill under it would not be counted.
bool IsUidUsed(int64_t uid);
// Advances the counter past the next uid that this battle has not used yet.
int64_t TakeFreeUid(std::integral auto& counter) {
  while (IsUidUsed(counter)) ++counter;
  return counter++;
}

// Spawns an enemy under the counter's next free uid. None when it cannot be made.
Ref<MonsterFSM> SpawnEnemy(int monsterID, int& uidCounter, Vec3 position, bool isBoss);
// Lets a spawned unit start to fight.
void WakeUp(const Ref<MonsterFSM>& unit);
// Keeps a spawned unit out of the fight until the intro is over.
void HoldForIntro(const Ref<MonsterFSM>& unit);
void ShowSpawnEffect(Vec3 position);
