// Walks its node over the navigation mesh and round other agents. It never turns the node.
#pragma once

#include "engine/scene/component.hpp"

class NavAgent : public Component {
 public:
  VYR_COMPONENT(NavAgent, Component, speed, radius, movesNode);

  // The nearest point of the mesh to what was asked for; at first, where the agent stands.
  Vec3 destination() const;
  void SetDestination(Vec3 point);
  // Puts the node on the mesh near the point at once, and forgets the destination. False when no mesh is near.
  bool Warp(Vec3 point);
  Vec3 velocity() const { return lastVelocity; }

  float speed = 3.5f;  // acts at once
  float radius = 0.4f;
  // While set, a position written to the node slides along the mesh. Clear it, or disable the agent, to leave the mesh.
  bool movesNode = true;

 private:
  friend class Crowd;

  void OnShow() override;
  void OnHide() override;

  std::optional<Vec3> target;
  Vec3 lastVelocity{0};
  Vec3 lastPosition{0};
  int slot = -1;
  bool targetIsNew = false;
};
