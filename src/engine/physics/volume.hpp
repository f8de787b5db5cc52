// The geometry of colliders.
#pragma once

#include <optional>

#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"

// Half the size of the upright box around the volume.
Vec3 Reach(const Volume& volume);
bool Overlap(const Volume& a, const Volume& b);
// How far along the ray, whose direction is a unit vector, it enters the volume. Nothing when it starts inside.
std::optional<float> Entry(const Ray& ray, const Volume& volume);
