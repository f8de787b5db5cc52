/*
 * Keeps a ring at the feet of a chosen target, and hides it once there is no target.
 */
#include "battle/stage/control/nearest_enemy_mark.hpp"

void NearestEnemyMark::SetParentTransform(Ref<Node> monsterTr, float size) {
  // A unit without that child is marked at its own position. An empty unit clears the target, and
  // the next late frame hides the ring.
  const Ref<Node> feet = monsterTr ? monsterTr->Find("CenterGroundTr") : Ref<Node>();
  targetTr = feet ? feet : monsterTr;
  ring->Show();
  tr->SetLocalScale({size, size, 1});
}

void NearestEnemyMark::OnLateFrame() {
  // Lifted slightly so that the ring does not coincide with the ground.
  constexpr Vec3 aboveGround{0, 0.1f, 0};
  if (!targetTr) return ring->Hide();
  node().SetPosition(targetTr->position() + aboveGround);
}
