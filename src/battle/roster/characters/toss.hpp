// A throw in a high arc that takes the same time however far it goes.
#pragma once

#include "engine/scene/node.hpp"
#include "engine/time/tween.hpp"

inline constexpr float tossSeconds = 1;

inline void Toss(Node& thrown, Vec3 arrival, float peakHeight, std::function<void()> landed) {
  constexpr float half = tossSeconds / 2;
  Tween::Move(thrown, Tween::X, arrival.x, tossSeconds);
  Tween::Move(thrown, Tween::Z, arrival.z, tossSeconds);
  Tween::Move(thrown, Tween::Y, peakHeight, half).Eased(Ease::OutQuad);
  Tween::Move(thrown, Tween::Y, arrival.y, half).Delayed(half).Eased(Ease::InQuad).Then(std::move(landed));
}
