/*
 * Makes and reshapes triangle meshes. `Lathe` and `Extrude` build positions and triangles, `Facet`
 * or `Smooth` then sets the normals, `AddHull` adds the outline's twin, and `Append` merges one
 * mesh into another under a matrix. Smoothing and hulls both take their normals from
 * `SharedNormals`, which treats vertices as one when their positions round to the same place. The
 * order of a triangle's corners decides which side is its front, so each step here keeps or
 * deliberately turns it.
 */
#include "engine/render/geometry.hpp"

#include <map>

namespace {

using Place = std::array<long, 3>;

// Rounds to steps of 1/4096, so that corners that differ by a rounding error share a key: 0.5 and
// 0.50005 both give 2048.
Place PlaceOf(const Vertex& vertex) {
  const Vec3 fine = vertex.position * 4096.f;
  return {std::lround(fine.x), std::lround(fine.y), std::lround(fine.z)};
}

// A vector without length gives the up axis, where a plain division would give NaN.
Vec3 Direction(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 0 ? vector / length : Axis::up;
}

// The normal at each place, with every triangle weighed by its angle there.
std::map<Place, Vec3> SharedNormals(const Geometry& geometry) {
  std::map<Place, Vec3> normals;
  for (size_t first = 0; first < geometry.triangles.size(); first += 3) {
    const auto corner = [&](size_t i) -> const Vertex& { return geometry.vertices[geometry.triangles[first + i % 3]]; };
    for (size_t i = 0; i < 3; ++i) {
      const Vec3 next = Direction(corner(i + 1).position - corner(i).position);
      const Vec3 last = Direction(corner(i + 2).position - corner(i).position);
      // The weight makes the way a face is cut irrelevant: a square corner counts 90 degrees,
      // whether it belongs to one triangle or to two of 45.
      normals[PlaceOf(corner(i))] += Direction(glm::cross(next, last)) * AngleBetween(next, last);
    }
  }
  for (auto& [place, normal] : normals) normal = Direction(normal);
  return normals;
}

void AddTriangle(Geometry& geometry, size_t a, size_t b, size_t c) {
  for (const size_t index : {a, b, c}) geometry.triangles.push_back(static_cast<uint32_t>(index));
}

// Above 0 for a turn to the left.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Cuts ears off a polygon that runs anticlockwise.
std::vector<std::array<size_t, 3>> Triangulate(const std::vector<Vec2>& polygon) {
  std::vector<size_t> left(polygon.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<size_t, 3>> ears;
  // `misses` counts the corners refused in a row. After a full round without an ear the loop gives
  // up, so a polygon that crosses itself yields fewer triangles and not an endless loop.
  for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at = (at + 1) % left.size()) {
    const size_t tip = (at + 1) % left.size();
    const std::array ear{left[at], left[tip], left[(at + 2) % left.size()]};
    const Vec2 &a = polygon[ear[0]], &b = polygon[ear[1]], &c = polygon[ear[2]];
    const auto inside = [&](size_t i) {
      // The last test also takes a corner that lies right on the line from c to a, since the cut
      // would run through it.
      return Turn(a, b, polygon[i]) > 0 && Turn(b, c, polygon[i]) > 0 && Turn(c, a, polygon[i]) >= 0 && i != ear[0] &&
             i != ear[2];
    };
    // A corner that bends inward is no ear. A straight one, with a turn of 0, is cut off as a
    // triangle without area.
    if (Turn(a, b, c) < 0 || std::ranges::any_of(left, inside)) {
      ++misses;
      continue;
    }
    ears.push_back(ear);
    left.erase(left.begin() + static_cast<ptrdiff_t>(tip));
    misses = 0;
  }
  return ears;
}

// The rim has the indices from 0 to `count - 1`, and the two peaks are `count` in front and `count
// + 1` behind. The back triangles swap two corners in order to face the other way.
Geometry Ridged(const std::vector<Vec2>& polygon) {
  const size_t count = polygon.size();
  const Vec2 middle = std::accumulate(polygon.begin(), polygon.end(), Vec2(0)) / static_cast<float>(count);
  Geometry made;
  for (const Vec2& point : polygon) made.vertices.push_back({Vec3(point, 0)});
  for (const float z : {0.5f, -0.5f}) made.vertices.push_back({Vec3(middle, z)});
  for (size_t i = 0; i < count; ++i) {
    AddTriangle(made, i, (i + 1) % count, count);
    AddTriangle(made, (i + 1) % count, i, count + 1);
  }
  return made;
}

// Corner `i` of the front is `count + i` at the back. A square makes 8 vertices and 12 triangles:
// 2 for each face and 2 for each of its 4 sides.
Geometry Slab(const std::vector<Vec2>& polygon) {
  const size_t count = polygon.size();
  Geometry made;
  for (const float z : {0.5f, -0.5f}) {
    for (const Vec2& point : polygon) made.vertices.push_back({Vec3(point, z)});
  }
  for (const auto [a, b, c] : Triangulate(polygon)) {
    AddTriangle(made, a, b, c);
    AddTriangle(made, count + c, count + b, count + a);
  }
  for (size_t i = 0; i < count; ++i) {
    const size_t next = (i + 1) % count;
    AddTriangle(made, i, count + i, count + next);
    AddTriangle(made, i, count + next, next);
  }
  return made;
}

}  // namespace

void Geometry::Append(const Geometry& other, const Mat4& matrix, Color color, bool outlined, bool glows) {
  const auto base = static_cast<uint32_t>(vertices.size());
  const glm::mat3 turn(Direction(matrix[0]), Direction(matrix[1]), Direction(matrix[2]));
  // The lower limit keeps the division of the normals defined when an axis is scaled to 0.
  const Vec3 scale = glm::max(Vec3(Length(matrix[0]), Length(matrix[1]), Length(matrix[2])), 1e-6f);
  for (Vertex vertex : other.vertices) {
    vertex.position = matrix * Vec4(vertex.position, 1);
    // Dividing by the scale keeps a normal square to a stretched surface: with x doubled, (0.71,
    // 0.71, 0) becomes (0.45, 0.89, 0). A hull's normal is the way it is pushed outward, so it is
    // just turned.
    vertex.normal = turn * (vertex.role == Vertex::hull ? vertex.normal : Direction(vertex.normal / scale));
    vertex.color = vertex.color * color;
    if (glows && vertex.role == Vertex::lit) vertex.role = Vertex::glowing;
    vertices.push_back(vertex);
  }
  const auto append = [&](std::vector<uint32_t>& to, std::vector<uint32_t> from) {
    // A mirroring matrix turns the triangles inside out, and reading the indices backwards turns
    // them back.
    if (glm::determinant(turn) < 0) std::ranges::reverse(from);
    for (const uint32_t index : from) to.push_back(base + index);
  };
  append(triangles, other.triangles);
  if (outlined) append(hullTriangles, other.hullTriangles);
}

// Every triangle gets three vertices of its own, so the indices become 0, 1, 2 and so on. The
// hull's indices are not renumbered, so `AddHull` must come after this.
void Geometry::Facet() {
  std::vector<Vertex> corners;
  corners.reserve(triangles.size());
  for (const uint32_t index : triangles) corners.push_back(vertices[index]);
  for (size_t i = 0; i < corners.size(); i += 3) {
    const Vec3 origin = corners[i].position;
    const Vec3 normal = Direction(glm::cross(corners[i + 1].position - origin, corners[i + 2].position - origin));
    corners[i].normal = corners[i + 1].normal = corners[i + 2].normal = normal;
  }
  vertices = std::move(corners);
  std::iota(triangles.begin(), triangles.end(), 0);
}

void Geometry::Smooth() {
  auto normals = SharedNormals(*this);
  for (Vertex& vertex : vertices) vertex.normal = normals[PlaceOf(vertex)];
}

void Geometry::AddHull() {
  auto normals = SharedNormals(*this);
  std::map<Place, uint32_t> twins;
  // Going backwards reverses each triangle, which makes the hull inside out. Corners at one place
  // share a single hull vertex, so the outline does not tear open at hard edges.
  for (auto index = triangles.rbegin(); index != triangles.rend(); ++index) {
    const Vertex corner = vertices[*index];
    const auto [twin, isNew] = twins.emplace(PlaceOf(corner), vertices.size());
    if (isNew) vertices.push_back({corner.position, Vertex::hull, normals[twin->first]});
    hullTriangles.push_back(twin->second);
  }
}

float Geometry::Radius() const {
  float radius = 0;
  for (const Vertex& vertex : vertices) radius = std::max(radius, Length(vertex.position));
  return radius;
}

bool Geometry::HasSoftEdges() const {
  return std::ranges::any_of(vertices, [](const Vertex& vertex) { return vertex.color.a < 1; });
}

Geometry Lathe(std::span<const LathePoint> profile, int sides) {
  const auto count = static_cast<size_t>(sides);
  Geometry made;
  for (const LathePoint& point : profile) {
    for (int side = 0; side < sides; ++side) {
      // The half step turns flat sides to the axes: with 4 sides, the corners are at 45, 135, 225
      // and 315 degrees.
      const float angle = glm::two_pi<float>() * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides);
      made.vertices.push_back(
          {.position = {point.radius * std::sin(angle), point.height, point.radius * std::cos(angle)},
           .color = Colors::white.WithAlpha(point.opacity)});
    }
  }
  for (size_t row = 0; row + 1 < profile.size(); ++row) {
    for (size_t side = 0; side < count; ++side) {
      const size_t here = row * count + side, next = row * count + (side + 1) % count;
      // A row with radius 0 is a single point, so a triangle with two corners in it would have no
      // area and is left out. A cone of 8 sides thus has 8 triangles and not 16.
      if (profile[row].radius > 0) AddTriangle(made, here, next, next + count);
      if (profile[row + 1].radius > 0) AddTriangle(made, here, next + count, here + count);
    }
  }
  return made;
}

Geometry Extrude(std::vector<Vec2> polygon, bool ridge) {
  // Sums a fan of triangles to twice the signed area, which is 2 for an anticlockwise unit square.
  // A negative sum means clockwise, and the polygon is reversed because `Triangulate` and the side
  // walls count on the other direction.
  float area = 0;
  for (size_t i = 1; i + 1 < polygon.size(); ++i) area += Turn(polygon[0], polygon[i], polygon[i + 1]);
  if (area < 0) std::ranges::reverse(polygon);
  return ridge ? Ridged(polygon) : Slab(polygon);
}
