/*
 * Hides the drawables below its node, then looks up four places for each arena team, whose node
 * names count from 1, not 0.
 */
#include "battle/stage/state/spawn_point.hpp"

#include "base/format.hpp"
#include "engine/render/drawable.hpp"

void SpawnPoint::OnCreate() {
  instance = this;
  for (const Ref<Drawable>& marker : node().GetAllBelow<Drawable>()) marker->SetEnabled(false);
  for (size_t i = 0; i < arenaMyTeamSPs.size(); ++i) {
    arenaMyTeamSPs[i] = node().Find(Format("ArenaMyTeam/ArenaMyTeamSP{0}", i + 1));
    arenaEnemyTeamSP[i] = node().Find(Format("ArenaEnemyTeam/ArenaEnemyTeamSP{0}", i + 1));
  }
}
