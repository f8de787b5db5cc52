// A built navigation mesh and the queries on it. Private to this folder.
#pragma once

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/navigation.hpp"

class NavMesh {
 public:
  struct Spot {
    dtPolyRef polygon;
    Vec3 point;
  };

  // The mesh of the shown shapes; null when they leave nowhere to walk.
  static const std::shared_ptr<NavMesh>& Current();
  static std::shared_ptr<NavMesh> Build(std::span<NavShape* const> shapes);

  std::optional<Spot> Nearest(Vec3 point, float radius) const;
  bool Corners(Spot from, Spot to, std::vector<Vec3>& corners) const;

  dtNavMesh mesh;
  dtNavMeshQuery query;
  dtQueryFilter filter;
};
