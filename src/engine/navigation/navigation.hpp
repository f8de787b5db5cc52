// The navigation mesh, which is built from the shown ground and obstacles when it is first asked for.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.hpp"

// What the mesh is built from. Showing or hiding one rebuilds it; moving one does not.
class NavShape : public Component {
 private:
  void OnShow() override;
  void OnHide() override;
};

// A walkable rectangle in its node's x-z plane.
class NavGround : public NavShape {
 public:
  VYR_COMPONENT(NavGround, Component, size);

  Vec2 size{10};
};

// Cuts a hole into the ground under it: a circle when it has a radius, else a rectangle in its node's x-z plane.
class NavObstacle : public NavShape {
 public:
  VYR_COMPONENT(NavObstacle, Component, size, radius);

  Vec2 size{1};
  float radius = 0;
};

namespace Navigation {

// The nearest point of the mesh within the radius. A point on the mesh is found even with radius 0.
std::optional<Vec3> Sample(Vec3 point, float radius);
// Fills `corners` with the corners of the way from `from` to `to`, the first being where `from` lies on the mesh.
// False, with no corners, when either end is off the mesh or no way leads all the way to `to`. Reusing one list saves
// allocating for every query.
bool FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners);

}  // namespace Navigation
