// What all monster spawners do alike.
#pragma once

#include <string_view>
#include <vector>

#include "engine/math/math.hpp"
#include "engine/scene/ref.hpp"

class MonsterFSM;
class Node;

// The nodes at and below the spawner whose names start so, in hierarchy order.
std::vector<Ref<Node>> PointsNamed(const Node& spawner, std::string_view prefix);

// Spawns an enemy under the counter's next uid that this battle has not used yet. None when it cannot be made.
Ref<MonsterFSM> SpawnEnemy(int monsterID, int& uidCounter, Vec3 position, bool isBoss);
// Lets a spawned unit start to fight.
void WakeUp(const Ref<MonsterFSM>& unit);
// Keeps a spawned unit out of the fight until the intro is over.
void HoldForIntro(const Ref<MonsterFSM>& unit);
void ShowSpawnEffect(Vec3 position);
