/*
 * Shows Sope's passive area everywhere but in the main scene, and runs her cross as one routine
 * that heals its side at intervals and then destroys its own node.
 */
#include "battle/roster/characters/heroes/sope.hpp"

#include "battle/units/surroundings.hpp"
#include "engine/render/mesh.hpp"

void Sope::OnCreate() {
  MonsterFSM::OnCreate();
  passiveArea->Hide();
}

void Sope::Init() {
  MonsterFSM::Init();
  passiveArea->SetShown(!Surroundings::IsMode(Definition::Mode::MainScene));
}

void SopeCross::Init() {
  lifeEndTime = attackAttribute->functionTime;
  healInterval = attackAttribute->functionInterval;
  healRange = attackAttribute->functionRange;
  oneHealAmount = attackAttribute->damage;
  // HealingCo reads the life, interval, range and amount from the fields, so they are filled
  // before it starts.
  Restart(_HealingCo, HealingCo());
}

void SopeCross::MessageDestroy() {
  _HealingCo.Stop();
  node().Destroy();
}

Routine SopeCross::HealingCo() {
  // Half a frame of slack keeps rounding from adding a heal to a life of whole intervals.
  for (const float startTime = Time::Now(); startTime + lifeEndTime > Time::Now() + Time::Delta() / 2;) {
    // The wait comes first, so nothing is healed on arrival. A life of 3 with an interval of 1
    // heals at about 1, 2 and 3 seconds; a life of 2.5 does the same, as its third wait begins at
    // 2.
    co_await Seconds(healInterval);
    HealSide(oneHealAmount, healRange);
  }
  node().Destroy();
}

void SopeCross::OnFrame() {
  constexpr Color hostile = Color::Bytes(255, 88, 88);
  if (node().tag == keys::MyTeam) return;
  for (const auto& mesh : node().GetAllBelow<Mesh>()) mesh->color = hostile;
}
