#include "engine/navigation/navigation.hpp"

#include <algorithm>

#include "engine/navigation/nav_mesh.hpp"
#include "engine/scene/active_set.hpp"

namespace {

constexpr float onMeshTolerance = 0.05f;
constexpr float widestSearch = 1000;

struct Built : System {
  std::shared_ptr<NavMesh> mesh;
  bool isStale = true;
};

}  // namespace

void NavShape::OnShow() {
  ActiveSet<NavShape>::Join(*this);
  World::Use<Built>().isStale = true;
}

void NavShape::OnHide() {
  ActiveSet<NavShape>::Leave(*this);
  World::Use<Built>().isStale = true;
}

const std::shared_ptr<NavMesh>& NavMesh::Current() {
  auto& built = World::Use<Built>();
  if (std::exchange(built.isStale, false)) built.mesh = Build(ActiveSet<NavShape>::All());
  return built.mesh;
}

std::optional<NavMesh::Spot> NavMesh::Nearest(Vec3 point, float radius) const {
  if (!std::isfinite(Length(point)) || std::isnan(radius)) return std::nullopt;
  // Most points are on the mesh, and a narrow search is much quicker.
  for (const float reach : {onMeshTolerance, std::clamp(radius, 0.f, widestSearch) + onMeshTolerance}) {
    const Vec3 extents(reach);
    Spot spot{};
    query.findNearestPoly(&point.x, &extents.x, &filter, &spot.polygon, &spot.point.x);
    if (spot.polygon != 0 && Distance(spot.point, point) <= reach) return spot;
  }
  return std::nullopt;
}

namespace Navigation {

std::optional<Vec3> Sample(Vec3 point, float radius) {
  const auto& mesh = NavMesh::Current();
  const auto spot = mesh ? mesh->Nearest(point, radius) : std::nullopt;
  return spot ? std::optional(spot->point) : std::nullopt;
}

}  // namespace Navigation
