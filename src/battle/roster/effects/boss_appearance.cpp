/*
 * Plays the boss banner as one timed routine: its pieces start off screen, slide in, hold through
 * the slow motion and slide out while the background clears. `Init` shows the node before it
 * restarts that routine, and the routine hides it again at the end.
 */
#include "battle/roster/effects/boss_appearance.hpp"

#include "battle/stage/state/stage_propertie.hpp"
#include "engine/time/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "ui/colors.hpp"

void BossAppearance::Init(std::string bossName) {
  node().Show();
  Restart(appearing, AppearCo(std::move(bossName)));
}

Routine BossAppearance::AppearCo(std::string bossName) {
  constexpr float offScreen = 2000, slowMotion = 0.1f;
  // The resting places are read on the first run only, before any slide has moved the pieces.
  // Later runs reuse them, since a piece may then still be off screen.
  if (homes.empty()) {
    for (Node* piece : {&*imageDeco, &*imageBoss, &textBossName->node()})
      homes.emplace_back(piece, piece->localPosition().x);
  }

  textBossName->SetText(std::move(bossName));
  imageBackGround->SetTint(DataType::colorTr);
  Tween::Tint(imageBackGround->node(), Color::Bytes(0, 0, 0, 120), 0.5f);
  Slide(offScreen, 0);
  co_await NextFrame();

  Slide(0, 0.25f);
  co_await Seconds(0.25f);
  StagePropertie::instance->SetTimeScale(slowMotion);
  co_await Seconds(0.1f);

  StagePropertie::instance->SetTimeScale(1);
  Slide(offScreen, 0.5f);
  Tween::Tint(imageBackGround->node(), Colors::clear, 0.5f);
  // Leaves the half-second slide and fade time to finish before the node hides.
  co_await Seconds(1);
  node().Hide();
}

// `distance` counts from where each piece rests.
void BossAppearance::Slide(float distance, float seconds) {
  // Targets are absolute, so repeated slides do not add up: a piece resting at 100 goes to 2100
  // for a distance of 2000, and back to 100 for 0.
  for (const auto& [piece, restingX] : homes) Tween::MoveLocal(piece, Tween::X, restingX + distance, seconds);
}
