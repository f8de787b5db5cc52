/*
 * Keeps one navigation mesh for the world and answers queries on it. Showing or hiding a shape
 * only marks the mesh stale, and the next query rebuilds it from the shapes then shown, so several
 * changes between two queries cost one build. Both queries first snap their points to the mesh; a
 * path search then joins the two snapped ends.
 */
#include "engine/navigation/navigation.hpp"

#include <algorithm>
#include <array>

#include "engine/navigation/nav_mesh.hpp"
#include "engine/scene/active_set.hpp"

namespace {

constexpr float onMeshTolerance = 0.05f;
// Caps the search, so that an infinite radius still gives a finite box. A negative radius counts
// as 0.
constexpr float widestSearch = 1000;
constexpr float pathEndTolerance = 1;
constexpr int longestPath = 256;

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
    // The query looks in a box with these half sizes, whose corners lie beyond the reach, so the
    // distance is checked again below: with reach 1.05 a corner is about 1.82 away.
    const Vec3 extents(reach);
    Spot spot{};
    query.findNearestPoly(&point.x, &extents.x, &filter, &spot.polygon, &spot.point.x);
    if (spot.polygon != 0 && Distance(spot.point, point) <= reach) return spot;
  }
  return std::nullopt;
}

bool NavMesh::Corners(Spot from, Spot to, std::vector<Vec3>& corners) const {
  corners.clear();
  std::array<dtPolyRef, longestPath> polygons;
  int count = 0;
  const dtStatus found = query.findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter, polygons.data(),
                                        &count, longestPath);
  // A partial way stops as near to the end as it can get, and a cut one short of it: neither gets there.
  if (dtStatusFailed(found) || dtStatusDetail(found, DT_PARTIAL_RESULT) || dtStatusDetail(found, DT_BUFFER_TOO_SMALL) ||
      count == 0) {
    return false;
  }

  // Room for a corner per polygon and both ends: 3 polygons give 5 slots. The list is then cut to
  // the corners written.
  corners.resize(count + 2);
  int cornerCount = 0;
  const dtStatus straightened = query.findStraightPath(&from.point.x, &to.point.x, polygons.data(), count,
                                                       &corners[0].x, nullptr, nullptr, &cornerCount, count + 2);
  corners.resize(dtStatusFailed(straightened) ? 0 : cornerCount);
  return !corners.empty();
}

namespace Navigation {

std::optional<Vec3> Sample(Vec3 point, float radius) {
  const auto& mesh = NavMesh::Current();
  const auto spot = mesh ? mesh->Nearest(point, radius) : std::nullopt;
  return spot ? std::optional(spot->point) : std::nullopt;
}

bool FindPath(Vec3 from, Vec3 to, std::vector<Vec3>& corners) {
  // Cleared here too, since Corners is not reached without a mesh or with an end off it, and old
  // corners would stay.
  corners.clear();
  const auto& mesh = NavMesh::Current();
  if (!mesh) return false;
  const auto start = mesh->Nearest(from, pathEndTolerance), end = mesh->Nearest(to, pathEndTolerance);
  return start && end && mesh->Corners(*start, *end, corners);
}

}  // namespace Navigation
