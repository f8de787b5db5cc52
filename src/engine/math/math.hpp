// Vectors and rotations. Y is up, forward is +z, yaw 90 faces +x, and angles are in degrees.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 forward{0, 0, 1};
}  // namespace Axis

inline constexpr Quat noRotation{1, 0, 0, 0};

float Length(Vec3 vector);
float Distance(Vec3 a, Vec3 b);
// The distance on the ground plane.
float FlatDistance(Vec3 a, Vec3 b);
inline Vec3 WithY(Vec3 vector, float y) { return {vector.x, y, vector.z}; }
// The zero vector for one that is too short to have a direction.
Vec3 Normalized(Vec3 vector);
// From 0 to 180; 0 when either has no direction.
float AngleBetween(Vec3 a, Vec3 b);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

// These keep `t` between 0 and 1.
float Lerp(float from, float to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Quat Slerp(Quat from, Quat to, float t);

// Angles are (pitch, yaw, roll) about x, y and z. Roll applies first, then pitch, then yaw; positive pitch looks down.
Quat FromAngles(Vec3 angles);
Quat FromYaw(float yaw);
// Each from 0 up to 360.
Vec3 ToAngles(Quat rotation);
// Faces the direction, upright. No rotation for the zero vector.
Quat LookRotation(Vec3 direction);
