/*
 * Sets off fades and removals when a node starts, through delayed tweens, timed destruction or
 * routines that end by destroying their node.
 */
#include "battle/roster/effects/lifetime.hpp"

#include "engine/render/mesh.hpp"
#include "engine/time/tween.hpp"
#include "engine/ui/label.hpp"
#include "ui/objects.hpp"

void DelayDestroy::OnStart() {
  if (destroyTime > 0) Start(DestroyCo());
}

Routine DelayDestroy::DestroyCo() {
  co_await Seconds(destroyTime);
  // Comes before the node is destroyed, because the new effect takes its position and rotation.
  GlobalMethod::ABInstantiate(destroyEffect, node().position(), node().rotation());
  node().Destroy();
}

void DelayShaderFade::OnStart() { Tween::Fade(node(), 0, FadeTime).Delayed(delayTime).Eased(Ease::OutQuart); }

void DefanceEffect::OnStart() {
  SphereMat->color = Colors::red;
  node().DestroyAfter(3 * destroyTime);
}

Routine EffectFadeMove::FadeCo() {
  constexpr float rise = 40, stepTime = 0.05f;
  constexpr int steps = 10;
  Tween::MoveLocal(node(), Tween::Y, node().localPosition().y + rise, 1).Eased(Ease::OutExpo);
  // Ten steps of 0.05 seconds raise alpha from 0.1 to 1, so the node goes after half a second. The
  // one-second rise is cut short, but its easing has covered nearly all of the way by then.
  for (int step = 1; step <= steps; ++step) {
    UpgradingText->SetTint(Colors::white.WithAlpha(static_cast<float>(step) / steps));
    co_await Seconds(stepTime);
  }
  node().Destroy();
}
