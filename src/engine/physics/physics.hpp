// Rays, and the table of which layers touch.
#pragma once

#include <limits>
#include <optional>
#include <string_view>

#include "engine/math/math.hpp"
#include "engine/scene/layer.hpp"
#include "engine/scene/ref.hpp"

class Collider;

struct Ray {
  Vec3 origin;
  Vec3 direction;
};

struct RayHit {
  Ref<Collider> collider;
  Vec3 point;
  float distance;
};

namespace Physics {

inline constexpr float unlimited = std::numeric_limits<float>::infinity();

// The nearest hit, leaving out colliders that the ray starts in.
std::optional<RayHit> CastRay(Ray ray, float maxDistance = unlimited, LayerMask layers = {});

// Lets the colliders of a layer and those of the others report entries to each other. At first no layers touch.
void LetTouch(Layer layer, LayerMask others);

}  // namespace Physics
