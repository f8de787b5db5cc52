/*
 * Places minerals as attackable objects at randomly drawn points below this spawner's node.
 * OnCreate has to collect the points before Init fills mineralList, from the server's list or a
 * fixed test list, and hands over to SpawnMineralList. Each mineral that is given a point uses it
 * up in spawnPointMap, so a further call draws only from the points left.
 */
#include "battle/stage/modes/mineral_spawner.hpp"

#include <numeric>

#include "base/numbers.hpp"
#include "battle/stage/areas/fight_area.hpp"
#include "battle/stage/areas/spawning.hpp"
#include "battle/stage/modes/mineral.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/random.hpp"
#include "net/server_message.hpp"
#include "ui/objects.hpp"

void MineralSpawner::OnCreate() {
  for (const Ref<Node>& point : PointsNamed(node(), "SpawnPoint")) {
    spawnPointMap.emplace(CountOf(spawnPointMap), point->position());
    point->Hide();
  }
}

void MineralSpawner::Init() {
  if (StagePropertie::IsTestMode()) {
    SetTestModeMineralList();
  } else {
    TakeShare(ServerMessage::instance->mineralList);
  }
  SpawnMineralList();
}

// What does not divide evenly among the areas is placed nowhere.
void MineralSpawner::TakeShare(const std::vector<MsgStruct::Mineral>& all) {
  // With 11 minerals and 3 areas the share is 3: map number 2 starts at index 3 and takes 3 to 5,
  // while 9 and 10 go to no area. The start index relies on map numbers counting from 1.
  const int areaCount = CountOf(World::Root().GetAllBelow<MineralSpawner>(Among::All));
  const int share = CountOf(all) / areaCount;
  const int first = share * (node().GetAbove<FightArea>()->mapNumber - 1);
  mineralList.clear();
  for (int index = first; index < first + share && HasIndex(all, index); ++index) mineralList.push_back(all[index]);
}

void MineralSpawner::SetTestModeMineralList() {
  using enum Definition::MineralType;
  using Drop = Definition::MineralDropItemType;
  mineralList = {{Mineral1, Drop::Mineral, 10, 10},
                 {Mineral2, Drop::EnchantStone, 10, 20},
                 {Mineral3, Drop::EnchantStone, 10, 30},
                 {Mineral4, Drop::Crystal, 10, 40},
                 {Mineral5, Drop::None, 1000, 50}};
  mineralList.insert(mineralList.end(), 10, {Mineral1, Drop::Mineral, 1000, 10});
}

void MineralSpawner::SpawnMineralList() {
  // A copy, because the loop erases from the map while the drawn numbers still index the full
  // list. Minerals beyond the number of free points are not spawned.
  const auto freePoints = spawnPointMap.values_container();
  int next = 0;
  for (const int drawn : SuffleRandom(0, CountOf(freePoints), CountOf(mineralList))) {
    const auto& [key, point] = freePoints[drawn];
    SpawnObejct(mineralList[next++], point);
    spawnPointMap.erase(key);
  }
}

std::vector<int> MineralSpawner::SuffleRandom(int startNum, int endNum, int count) {
  // endNum itself is excluded, and a reversed range counts as empty. Drawing 2 from 0 to 5 may
  // take 3, then 4 out of the remaining 0, 1, 2, 4.
  std::vector<int> candidates(std::max(endNum - startNum, 0));
  std::iota(candidates.begin(), candidates.end(), startNum);

  std::vector<int> drawn;
  while (CountOf(drawn) < count && !candidates.empty()) {
    const auto pick = candidates.begin() + Random::Range(0, CountOf(candidates));
    drawn.push_back(*pick);
    candidates.erase(pick);
  }
  std::ranges::sort(drawn);
  return drawn;
}

void MineralSpawner::SpawnObejct(const MsgStruct::Mineral& mineralInfo, Vec3 spawnPoint) {
  const Ref<Node> object = GlobalMethod::ABInstantiate(mineralGo, spawnPoint);
  if (!object) return;
  object->tag = keys::EnemyTeam;
  object->layer = Layer(keys::EnemyTeam);
  const auto mineral = object->Get<Mineral>();
  mineral->Init(mineralInfo, objectUID);
  // The mineral and its registry entry must carry the same number, so the counter moves on only
  // after both have it.
  Attackable::attackableOjects[objectUID++] = mineral;

  if (FightArea::Current() != FightArea::startFightArea) return;
  for (const auto& mesh : object->GetAllBelow<Mesh>()) mesh->node().layer = Layer("Ground");
}
