// Triangles in memory, and the ways to make them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/math.hpp"

struct Vertex {
  // What the shader makes of it. A hull is the inside-out twin of a solid, pushed outward to show as its outline.
  static constexpr float lit = 0, glowing = 1, hull = 2;

  Vec3 position;
  float role = lit;
  Vec3 normal;
  Color color;
};

// Seen from outside, triangles run clockwise.
struct Geometry {
  enum class Form { Solid, Card, Decal };  // a card stands in the x-y plane, and a decal lies in the x-z plane

  // Adds the other's triangles. Its hull comes along only when `outlined`.
  void Append(const Geometry& other, const Mat4& matrix, Color color, bool outlined, bool glows);
  // Gives each triangle a normal of its own.
  void Facet();
  // Shares normals between the triangles that meet in a point.
  void Smooth();
  void AddHull();
  float Radius() const;
  bool HasSoftEdges() const;

  std::vector<Vertex> vertices;
  std::vector<uint32_t> triangles;
  std::vector<uint32_t> hullTriangles;
  Form form = Form::Solid;
};

// A point of a profile that is turned about the y axis.
struct LathePoint {
  float radius;
  float height;
  float opacity = 1;
};

// The profile runs from the bottom up. Normals are left to `Facet` or `Smooth`.
Geometry Lathe(std::span<const LathePoint> profile, int sides);
// A polygon of the x-y plane, 1 thick. With a ridge, both faces rise from a sharp rim to a point over its middle.
Geometry Extrude(std::vector<Vec2> polygon, bool ridge);
