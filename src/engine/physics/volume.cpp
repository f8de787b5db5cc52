/*
 * Answers how far a volume reaches, whether two overlap, and where a ray enters one. A volume
 * without half size takes the sphere's path, any other the box's. Points and rays are turned into
 * a box's own frame, where its faces are upright; two boxes are compared along separating axes
 * instead.
 */
#include "engine/physics/volume.hpp"

#include <algorithm>
#include <cmath>

namespace {

bool IsSphere(const Volume& volume) { return volume.halfSize == Vec3(0); }

// The conjugate undoes the rotation only while the quaternion has unit length.
Vec3 InFrameOf(const Volume& volume, Vec3 point) { return glm::conjugate(volume.rotation) * (point - volume.center); }

bool TouchesSphere(const Volume& volume, const Volume& sphere) {
  const Vec3 center = InFrameOf(volume, sphere.center);
  // Clamping gives the box's nearest point, or the centre itself for a sphere. With half size 1
  // and a sphere of radius 2 at x = 3, the gap is 2, which still counts as touching.
  return Distance(center, glm::clamp(center, -volume.halfSize, volume.halfSize)) <= volume.radius + sphere.radius;
}

// Two boxes overlap unless a face's normal, or the cross product of two edges, separates them.
bool BoxesOverlap(const Volume& a, const Volume& b) {
  const glm::mat3 axesA = glm::mat3_cast(a.rotation), axesB = glm::mat3_cast(b.rotation);
  const auto separates = [&](Vec3 axis) {
    constexpr float parallel = 1e-4f;
    const float reach = glm::dot(glm::abs(axis * axesA), a.halfSize) + glm::dot(glm::abs(axis * axesB), b.halfSize);
    // Parallel edges have a cross product near zero, whose direction is mere rounding. Other axes
    // need no unit length, since both sides grow with it.
    return Length(axis) > parallel && std::abs(glm::dot(b.center - a.center, axis)) > reach;
  };
  for (int i = 0; i < 3; ++i) {
    if (separates(axesA[i]) || separates(axesB[i])) return false;
    for (int j = 0; j < 3; ++j) {
      if (separates(glm::cross(axesA[i], axesB[j]))) return false;
    }
  }
  return true;
}

std::optional<float> SphereEntry(const Ray& ray, const Volume& sphere) {
  const Vec3 toCenter = sphere.center - ray.origin;
  const float along = glm::dot(toCenter, ray.direction);
  const float miss = Length(toCenter - along * ray.direction);
  if (miss > sphere.radius) return std::nullopt;
  // With the centre 5 ahead and 3 aside and radius 5, the ray enters at 5 - 4 = 1.
  return along - std::sqrt(sphere.radius * sphere.radius - miss * miss);
}

std::optional<float> BoxEntry(const Ray& ray, const Volume& box) {
  const Vec3 origin = InFrameOf(box, ray.origin);
  const Vec3 direction = glm::conjugate(box.rotation) * ray.direction;
  float enter = -Physics::unlimited, leave = Physics::unlimited;
  for (int axis = 0; axis < 3; ++axis) {
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > box.halfSize[axis]) return std::nullopt;
      continue;
    }
    const float middle = -origin[axis] / direction[axis];
    const float half = box.halfSize[axis] / std::abs(direction[axis]);
    // The ray is in the box only while between all three pairs of faces, hence the latest entry
    // and the earliest exit.
    enter = std::max(enter, middle - half);
    leave = std::min(leave, middle + half);
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace

Vec3 Reach(const Volume& volume) {
  const glm::mat3 axes = glm::mat3_cast(volume.rotation);
  // Absolute axes add up each side's share: half size 1 turned 45 degrees about y reaches about
  // 1.41 along x.
  return glm::mat3(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2])) * volume.halfSize + volume.radius;
}

bool Overlap(const Volume& a, const Volume& b) {
  if (IsSphere(b)) return TouchesSphere(a, b);
  return IsSphere(a) ? TouchesSphere(b, a) : BoxesOverlap(a, b);
}

std::optional<float> Entry(const Ray& ray, const Volume& volume) {
  const auto distance = IsSphere(volume) ? SphereEntry(ray, volume) : BoxEntry(ray, volume);
  // An empty distance compares below 0, so a miss, a start inside and a volume behind the ray all
  // give nothing.
  return distance > 0.f ? distance : std::nullopt;
}
