// From ground and obstacles to a navigation mesh.
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <stdexcept>

#include "engine/navigation/nav_mesh.hpp"

namespace {

constexpr float cellSize = 0.25f;
// Heights below are counted in this unit: `headroom` is 1.5 and `highestStep` 0.4. Sideways,
// `wallClearance` is 0.5 and `longestEdge` 12.
constexpr float cellHeight = 0.05f;
constexpr float longestSide = 1000;
constexpr int wallClearance = 2;  // these in cells
constexpr int headroom = 30;
constexpr int highestStep = 8;
// This and the next are areas in cells of 0.0625 square units: islands under 0.5 are dropped, and
// regions under 25 are merged into neighbours where possible.
constexpr int smallestIsland = 8;
constexpr int smallestRegion = 400;
constexpr int longestEdge = 48;
constexpr float edgeTolerance = 1.1f;
constexpr int circleCorners = 12;
constexpr int searchNodes = 2048;

using Outline = std::vector<Vec3>;

// Throws on failure, and the `Owned` pointers then release what was built so far.
void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("cannot build the navigation mesh");
}

template <class T>
auto Owned(T* made, void (*release)(T*)) {
  return std::unique_ptr<T, void (*)(T*)>(made, release);
}

// The corners go round the edge in order, which `Rasterize` relies on when it splits the rectangle
// along a diagonal. The y of `size` runs along the node's z.
Outline Rectangle(const Node& node, Vec2 size) {
  const Vec2 half = size / 2.f;
  return {node.ToWorld({-half.x, 0, -half.y}), node.ToWorld({-half.x, 0, half.y}), node.ToWorld({half.x, 0, half.y}),
          node.ToWorld({half.x, 0, -half.y})};
}

Outline OutlineOf(const NavObstacle& obstacle) {
  // A positive radius wins over the size.
  if (obstacle.radius <= 0) return Rectangle(obstacle.node(), obstacle.size);
  Outline circle;
  for (int i = 0; i < circleCorners; ++i) {
    // Corners lie on the circle, 30 degrees apart, so the sides cut slightly inside it, to about
    // 0.97 of the radius at their middle.
    circle.push_back(obstacle.node().ToWorld(FromYaw(360.f * i / circleCorners) * Axis::forward * obstacle.radius));
  }
  return circle;
}

// Needs at least one ground, which `Build` makes sure of. The grid spans the bounds of all
// grounds, with a margin.
auto Rasterize(rcContext& context, const std::vector<Outline>& grounds) {
  Vec3 low = grounds[0][0], high = low;
  for (const Outline& ground : grounds) {
    for (const Vec3& corner : ground) {
      low = glm::min(low, corner);
      high = glm::max(high, corner);
    }
  }
  // At 0.25 a cell, this keeps the grid to about 4000 cells a side.
  Require(high.x - low.x < longestSide && high.z - low.z < longestSide);
  // The lowest ground lies in the middle of a cell, so that rounding cannot move it to another.
  low -= Vec3(cellSize, 1.5f * cellHeight, cellSize);
  high += Vec3(cellSize, 1, cellSize);

  int width = 0, depth = 0;
  rcCalcGridSize(&low.x, &high.x, cellSize, &width, &depth);
  auto field = Owned(rcAllocHeightfield(), rcFreeHeightField);
  Require(rcCreateHeightfield(&context, *field, width, depth, &low.x, &high.x, cellSize, cellHeight));
  for (const Outline& ground : grounds) {
    // Both halves are marked walkable outright, without a test of their slope.
    rcRasterizeTriangle(&context, &ground[0].x, &ground[1].x, &ground[2].x, RC_WALKABLE_AREA, *field);
    rcRasterizeTriangle(&context, &ground[0].x, &ground[2].x, &ground[3].x, RC_WALKABLE_AREA, *field);
  }
  return field;
}

auto Polygons(const std::vector<Outline>& grounds, const std::vector<Outline>& holes) {
  rcContext context(false);
  const auto open = Owned(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Require(rcBuildCompactHeightfield(&context, headroom, highestStep, *Rasterize(context, grounds), *open));
  // Holes are cut before the erosion below, so that the clearance is kept round obstacles as well
  // as along outer edges. Each hole goes through the full height of the grid, whatever the height
  // of its obstacle. The outlines must be convex, as rectangles and regular polygons are.
  for (const Outline& hole : holes) {
    rcMarkConvexPolyArea(&context, &hole[0].x, static_cast<int>(hole.size()), open->bmin[1], open->bmax[1],
                         RC_NULL_AREA, *open);
  }
  // The order counts: the distance field must see the eroded area, and the regions grow from that
  // field.
  Require(rcErodeWalkableArea(&context, wallClearance, *open) && rcBuildDistanceField(&context, *open) &&
          rcBuildRegions(&context, *open, 0, smallestIsland, smallestRegion));

  const auto contours = Owned(rcAllocContourSet(), rcFreeContourSet);
  auto polygons = Owned(rcAllocPolyMesh(), rcFreePolyMesh);
  Require(rcBuildContours(&context, *open, edgeTolerance, longestEdge, *contours) &&
          rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
  return polygons;
}

// The result points into `polygons`, which must outlive its use.
dtNavMeshCreateParams TileOf(rcPolyMesh& polygons) {
  // A polygon without any flag passes no Detour filter, so queries would find nothing.
  std::fill_n(polygons.flags, polygons.npolys, 1);
  dtNavMeshCreateParams tile{.verts = polygons.verts,
                             .vertCount = polygons.nverts,
                             .polys = polygons.polys,
                             .polyFlags = polygons.flags,
                             .polyAreas = polygons.areas,
                             .polyCount = polygons.npolys,
                             .nvp = polygons.nvp,
                             .walkableHeight = headroom * cellHeight,
                             .walkableRadius = wallClearance * cellSize,
                             .walkableClimb = highestStep * cellHeight,
                             .cs = cellSize,
                             .ch = cellHeight};
  rcVcopy(tile.bmin, polygons.bmin);
  rcVcopy(tile.bmax, polygons.bmax);
  // The lowest ground lies 1.5 cells above the grid's floor, in the cell from 1 to 2. That cell's
  // top is 2, half a cell or 0.025 too high.
  tile.bmin[1] -= cellHeight / 2;  // from the top of the ground's cell back down to the ground
  return tile;
}

}  // namespace

// Sorts the shapes into grounds and holes, builds polygons from them and hands these to Detour as
// a single tile. Having nowhere to walk is a normal result and gives null, while a failing build
// step throws.
std::shared_ptr<NavMesh> NavMesh::Build(std::span<NavShape* const> shapes) {
  std::vector<Outline> grounds, holes;
  for (const NavShape* shape : shapes) {
    if (const auto* ground = dynamic_cast<const NavGround*>(shape))
      grounds.push_back(Rectangle(ground->node(), ground->size));
    if (const auto* obstacle = dynamic_cast<const NavObstacle*>(shape)) holes.push_back(OutlineOf(*obstacle));
  }
  if (grounds.empty()) return nullptr;
  const auto polygons = Polygons(grounds, holes);
  // Holes and clearance can use up all the ground.
  if (polygons->npolys == 0) return nullptr;

  dtNavMeshCreateParams tile = TileOf(*polygons);
  unsigned char* data = nullptr;
  int size = 0;
  // Created first because the query keeps a pointer to the mesh beside it, so both need their
  // final address.
  auto built = std::make_shared<NavMesh>();
  // The steps run in this order and stop at the first failure. With `DT_TILE_FREE_DATA` the mesh
  // takes over `data` and frees it.
  Require(dtCreateNavMeshData(&tile, &data, &size) &&
          dtStatusSucceed(built->mesh.init(data, size, DT_TILE_FREE_DATA)) &&
          dtStatusSucceed(built->query.init(&built->mesh, searchNodes)));
  return built;
}
