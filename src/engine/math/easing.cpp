#include "engine/math/easing.hpp"

#include <cmath>
#include <numbers>

namespace {

constexpr float pi = std::numbers::pi_v<float>;

float Bounce(float t) {
  // Parabolas that touch the ground at 0, with their middle and half width in elevenths.
  constexpr std::pair<float, float> arcs[] = {{0.5f, 0.5f}, {2, 1}, {5, 2}, {11, 4}};
  const float x = t * 11;
  for (const auto& [middle, half] : arcs) {
    if (x <= middle + half) return (half * half - (x - middle) * (x - middle)) / 16;
  }
  return 1;
}

// The "in" form of each family, in the order of `Ease`. The other two forms are made from it.
constexpr float (*families[])(float) = {
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return 1 - std::cos(t * pi / 2); },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / 0.3f); },
    Bounce,
};

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const size_t index = static_cast<size_t>(ease) - 1;
  if (index / 3 >= std::size(families)) return t;

  const auto in = families[index / 3];
  switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}
