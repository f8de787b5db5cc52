/*
 * Vector and rotation helpers on top of glm, which take and return degrees and turn to radians
 * inside. Directions too short to trust share one threshold.
 */
#include "engine/math/math.hpp"

#include <algorithm>
#include <cmath>

namespace {

constexpr float shortestDirection = 1e-5f;

float Wrapped(float radians) {
  constexpr float roundingNoise = 1e-4f;
  const float degrees = glm::degrees(radians);
  return degrees < -roundingNoise ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

float Length(Vec3 vector) { return glm::length(vector); }

float Distance(Vec3 a, Vec3 b) { return Length(a - b); }

float FlatDistance(Vec3 a, Vec3 b) { return Length(WithY(a - b, 0)); }

Vec3 Normalized(Vec3 vector) {
  const float length = Length(vector);
  return length > shortestDirection ? vector / length : Vec3(0);
}

float AngleBetween(Vec3 a, Vec3 b) {
  // `atan2` stays precise near 0 and 180, where an arc cosine would not. With a zero vector, a dot
  // product of -0 would give 180.
  return glm::degrees(std::atan2(Length(glm::cross(a, b)), glm::dot(a, b) + 0.f));  // adding 0 turns -0 into 0
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = Distance(from, to);
  // The test for zero matters when `maxStep` is negative, as it keeps the division from running on
  // equal points.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

float Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.f, 1.f); }

Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * std::clamp(t, 0.f, 1.f); }

Quat Slerp(Quat from, Quat to, float t) { return glm::slerp(from, to, std::clamp(t, 0.f, 1.f)); }

Quat FromAngles(Vec3 angles) {
  const Vec3 radians = glm::radians(angles);
  // The rightmost factor applies first.
  return glm::angleAxis(radians.y, Axis::up) * glm::angleAxis(radians.x, Axis::right) *
         glm::angleAxis(radians.z, Axis::forward);
}

Quat FromYaw(float yaw) { return glm::angleAxis(glm::radians(yaw), Axis::up); }

Vec3 ToAngles(Quat rotation) {
  const Vec3 forward = rotation * Axis::forward;
  const Vec3 right = rotation * Axis::right;
  const float level = std::hypot(forward.x, forward.z);
  const float pitch = Wrapped(std::atan2(-forward.y, level));
  // Looking straight up or down, yaw and roll turn about the same axis: call it all yaw.
  if (level < shortestDirection) return {pitch, Wrapped(std::atan2(-right.z, right.x)), 0};
  // Both arguments of the roll carry the cosine of the pitch as a factor, so it cancels out.
  return {pitch, Wrapped(std::atan2(forward.x, forward.z)), Wrapped(std::atan2(right.y, (rotation * Axis::up).y))};
}

Quat LookRotation(Vec3 direction) {
  if (Length(direction) <= shortestDirection) return noRotation;
  // For (1, -1, 0) the pitch is 45 and the yaw 90.
  const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
  return FromAngles(glm::degrees(Vec3(pitch, std::atan2(direction.x, direction.z), 0)));
}
