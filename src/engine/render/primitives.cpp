/*
 * Builds the named primitive shapes, most of them by turning a profile around the up axis with
 * Lathe and then reshaping the vertices. Solids get flat or smooth normals and a hull, decals lie
 * on the ground with normals up, and cards are decals stood upright to face the viewer. Strips of
 * rows and columns serve for shapes that are not round. FindPrimitive looks a name up in the table
 * and hands back the function that makes it.
 */
#include "engine/render/primitives.hpp"

namespace {

using Profile = std::vector<LathePoint>;

// Half the diagonal of that square, the square root of 0.5: a four-sided lathe of this radius has
// sides of length 1.
constexpr float cornerRadius = 0.7071f;  // of a square of size 1

Geometry Faceted(Geometry geometry) {
  geometry.Facet();
  // MeshList outlines just the shapes that have hull triangles, so decals, cards and the beam,
  // which get no hull, are never outlined.
  geometry.AddHull();
  return geometry;
}

Geometry Angular(int sides, const Profile& profile) { return Faceted(Lathe(profile, sides)); }

Geometry Round(int sides, const Profile& profile) {
  Geometry made = Lathe(profile, sides);
  made.Smooth();
  made.AddHull();
  return made;
}

Profile HalfCircle(int steps) {
  Profile profile;
  for (int i = 0; i <= steps; ++i) {
    const float angle = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(steps);
    // The sine of a float pi is not quite 0, so the ends are set to 0 outright and close in a
    // point. Four steps give the radii 0, 0.354, 0.5, 0.354 and 0.
    profile.push_back({i == 0 || i == steps ? 0 : std::sin(angle) / 2, -std::cos(angle) / 2});
  }
  return profile;
}

// The profile must run from the rim to the middle, like the last leg of the cylinder's, so that
// the triangles face up as that lid does. The other way round they would face down.
Geometry Decal(int sides, const Profile& fromTheRim) {
  Geometry made = Lathe(fromTheRim, sides);
  for (Vertex& vertex : made.vertices) vertex.normal = Axis::up;
  made.form = Geometry::Form::Decal;
  return made;
}

Geometry Card(Geometry decal) {
  for (Vertex& vertex : decal.vertices) {
    // For flat shapes this is a quarter turn about the x axis, not a mirroring, so the triangles
    // still face the way of the new normal.
    vertex.position = {vertex.position.x, vertex.position.z, 0};
    vertex.normal = -Axis::forward;
  }
  decal.form = Geometry::Form::Card;
  return decal;
}

Geometry Square() { return Decal(4, {{cornerRadius, 0}, {0, 0}}); }

// A box with its corners cut off.
Geometry Block() {
  Geometry made = Lathe(Profile{{0, -0.5f}, {0.72f, -0.5f}, {1, -0.34f}, {1, 0.34f}, {0.72f, 0.5f}, {0, 0.5f}}, 8);
  for (Vertex& vertex : made.vertices) {
    const Vec2 flat(vertex.position.x, vertex.position.z);
    // Moves the eight points of a ring onto a square with its corners cut: at radius 1 they come
    // to (0.5, 0.33), (0.33, 0.5) and their mirror images. The ends at radius 0.72 shrink in
    // proportion, which bevels the top and bottom edges.
    const Vec2 squared = glm::sign(flat) * glm::length(flat) *
                         (std::abs(flat.x) > std::abs(flat.y) ? Vec2(0.5f, 0.33f) : Vec2(0.33f, 0.5f));
    vertex.position = {squared.x, vertex.position.y, squared.y};
  }
  return Faceted(made);
}

Geometry Rock() {
  Geometry made = Lathe(HalfCircle(4), 7);
  for (Vertex& vertex : made.vertices) {
    const Vec3 p = vertex.position;
    // Twists by height, up to 35 degrees at the poles, and scales by 0.93 to 1.15. The bumps
    // depend on the position alone, so vertices at the same place stay together and the rock is
    // the same each time.
    vertex.position = FromYaw(p.y * -70) * p * (1.04f + 0.11f * std::sin(p.x * 19 + p.y * 7 + p.z * 31));
    // Cuts the top off flat.
    vertex.position.y = std::min(vertex.position.y, 0.46f);
  }
  return Faceted(made);
}

// A star with four soft points.
Geometry Spark() {
  Geometry made = Decal(8, {{0.5f, 0, 0.5f}, {0, 0}});
  for (size_t i = 0; i < made.vertices.size(); ++i) {
    Vec3& position = made.vertices[i].position;
    // Neighbours on the rim are 45 degrees apart, so half of that brings the points onto the axes.
    // Every second vertex is drawn in from 0.5 to 0.12, and the middle stays at zero.
    position = FromYaw(-22.5f) * position * (i % 2 ? 0.24f : 1.f);
  }
  return Card(made);
}

// A grid of rows and columns.
Geometry Strip(int rows, const std::function<Vertex(float along, size_t column)>& vertexAt, uint32_t columns) {
  Geometry made{.form = Geometry::Form::Decal};
  for (int row = 0; row <= rows; ++row) {
    for (uint32_t column = 0; column < columns; ++column) {
      const auto index = static_cast<uint32_t>(made.vertices.size());
      made.vertices.push_back(vertexAt(static_cast<float>(row) / static_cast<float>(rows), column));
      // The first row and column have no neighbours to join. Any other vertex closes a square with
      // the three before it: with 4 columns, vertex 5 adds the triangles 0, 4, 5 and 0, 5, 1.
      if (row == 0 || column == 0) continue;
      const uint32_t below = index - columns;
      made.triangles.insert(made.triangles.end(), {below - 1, index - 1, index, below - 1, index, below});
    }
  }
  return made;
}

Vertex Ground(Vec3 position, float opacity) {
  return {position, Vertex::lit, Axis::up, Colors::white.WithAlpha(opacity)};
}

Geometry Streak() {
  static constexpr std::array across{-0.5f, -0.15f, 0.15f, 0.5f};
  // Columns 0 and 3 are clear and the two between them opaque, so the streak fades toward both
  // long edges. The depth from -0.5 to 0.5 becomes its height once it is a card.
  const auto vertexAt = [](float along, size_t i) { return Ground({across[i], 0, along - 0.5f}, i % 3 ? 1 : 0); };
  return Card(Strip(1, vertexAt, across.size()));
}

// The crescent that a blade leaves, swung from left to right across the front.
Geometry Arc() {
  static constexpr std::array inset{0.f, 0.05f, 0.24f}, opacity{1.f, 0.85f, 0.f};
  const auto vertexAt = [](float along, size_t i) {
    // Squaring puts the thickest place late in the swing, at about 0.71 of the way, where the
    // inner edge comes in from 0.5 to 0.26. Both ends taper to almost nothing.
    const float thickness = std::sin(glm::pi<float>() * along * along * 0.999f);
    // The yaw runs from -110 to 90 degrees. The opacity rises over the first half of the swing,
    // and falls from the outer edge to the inner one.
    return Ground(FromYaw(along * 200 - 110) * Axis::forward * (0.5f - inset[i] * thickness),
                  opacity[i] * std::min(1.f, along * 2));
  };
  return Strip(18, vertexAt, inset.size());
}

// An open tube that fades toward its top, seen from both sides.
Geometry Beam() {
  Geometry made = Lathe(Profile{{0.5f, -0.5f, 0.8f}, {0.5f, -0.15f, 0.35f}, {0.5f, 0.5f, 0}}, 16);
  made.Smooth();
  // A copy, because a vector must not be given a range of itself to insert.
  const auto outside = made.triangles;
  // Reading the indices backwards turns 0, 1, 2 into 2, 1, 0, so the same triangles also face
  // inward.
  made.triangles.insert(made.triangles.end(), outside.rbegin(), outside.rend());
  return made;
}

// clang-format off
constexpr std::pair<std::string_view, PrimitiveMaker> primitives[] = {
    {"box", [] { return Angular(4, {{0, -0.5f}, {cornerRadius, -0.5f}, {cornerRadius, 0.5f}, {0, 0.5f}}); }},
    {"block", Block},
    {"pyramid", [] { return Angular(4, {{0, -0.5f}, {cornerRadius, -0.5f}, {0, 0.5f}}); }},
    {"gem", [] { return Angular(4, {{0, -0.5f}, {cornerRadius, 0}, {0, 0.5f}}); }},
    {"prism", [] { return Angular(6, {{0, -0.5f}, {0.54f, -0.5f}, {0.54f, 0.5f}, {0, 0.5f}}); }},
    {"spire", [] { return Angular(7, {{0, -0.5f}, {0.52f, -0.5f}, {0, 0.5f}}); }},
    {"rock", Rock},
    {"globe", [] { return Round(14, HalfCircle(9)); }},
    {"sphere", [] { return Round(10, HalfCircle(6)); }},
    {"ball", [] { return Round(7, HalfCircle(4)); }},
    {"dome", [] { return Round(12, {{0, -0.5f}, {0.5f, -0.5f}, {0.46f, -0.1f}, {0.35f, 0.22f}, {0.19f, 0.43f}, {0, 0.5f}}); }},
    {"capsule", [] { return Round(7, {{0, -0.5f}, {0.5f, -0.32f}, {0.5f, 0.32f}, {0, 0.5f}}); }},
    {"cylinder", [] { return Angular(12, {{0, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0, 0.5f}}); }},
    {"taper", [] { return Angular(10, {{0, -0.5f}, {0.5f, -0.5f}, {0.34f, 0.5f}, {0, 0.5f}}); }},
    {"cone", [] { return Round(7, {{0, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}); }},
    {"torus", [] { return Round(12, {{0.4f, -0.5f}, {0.5f, 0}, {0.4f, 0.5f}, {0.3f, 0}, {0.4f, -0.5f}}); }},
    {"beam", Beam},
    {"plane", Square},
    {"disc", [] { return Decal(24, {{0.5f, 0}, {0, 0}}); }},
    {"blot", [] { return Decal(16, {{0.5f, 0, 0}, {0.33f, 0}, {0, 0}}); }},
    {"ring", [] { return Decal(40, {{0.5f, 0, 0}, {0.485f, 0}, {0.45f, 0}, {0.435f, 0, 0}}); }},
    {"wave", [] { return Decal(32, {{0.5f, 0, 0}, {0.48f, 0}, {0.42f, 0, 0.35f}, {0.25f, 0, 0}}); }},
    {"arc", Arc},
    {"quad", [] { return Card(Square()); }},
    {"dot", [] { return Card(Decal(10, {{0.5f, 0}, {0, 0}})); }},
    {"glow", [] { return Card(Decal(12, {{0.5f, 0, 0}, {0.3f, 0, 0.25f}, {0.12f, 0, 0.85f}, {0, 0}})); }},
    {"spark", Spark},
    {"streak", Streak},
};
// clang-format on

}  // namespace

// Names must match exactly, and an unknown one gives null, which the caller has to check before
// calling it. No geometry is built until then.
PrimitiveMaker FindPrimitive(std::string_view name) {
  for (const auto& [known, make] : primitives) {
    if (known == name) return make;
  }
  return nullptr;
}
