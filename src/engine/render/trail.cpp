/*
 * Ribbons are drawn as one stretched flat shape per pair of neighboring points; Line takes fixed
 * points, Trail the marks it collects as it is drawn.
 */
#include "engine/render/trail.hpp"

#include "engine/render/mesh_list.hpp"
#include "engine/render/shapes.hpp"

void Ribbon::DrawSegment(MeshList& list, Vec3 from, Vec3 to, float along, float opacity) const {
  const Vec3 middle = (from + to) / 2.f, facing = list.view.rotation * Axis::forward;
  const Vec3 across = Normalized(glm::cross(to - from, facing)) * Lerp(startWidth, endWidth, along);
  if (across == Vec3(0) || !list.Sees(middle, Distance(from, to) + Length(across))) return;
  // The columns map the shape's x to the width, its y to the run from `from` to `to`, and its
  // origin to the middle.
  const Mat4 matrix(Vec4(across, 0), Vec4(to - from, 0), Vec4(facing, 0), Vec4(middle, 1));
  list.Add(Shape::Named({texture ? "quad" : "streak"}), matrix,
           {.color = color.WithAlpha(color.a * opacity), .shading = shading, .texture = &texture});
}

void Line::Draw(MeshList& list) {
  const auto point = [this](size_t i) { return node().ToWorld(points[i]); };
  for (size_t i = 1; i < points.size(); ++i) {
    // Measured at the segment's middle: the first of four gets 0.5 / 4 = 0.125. A single point
    // never reaches the division.
    DrawSegment(list, point(i - 1), point(i), (static_cast<float>(i) - 0.5f) / static_cast<float>(points.size() - 1),
                1);
  }
}

void Trail::Draw(MeshList& list) {
  const double now = Time::PreciseNow();
  // Drawing again at the same clock time adds no second mark.
  if (marks.empty() || marks.front().time < now) marks.push_front({node().position(), now});
  while (marks.size() > 1 && now - marks.back().time >= life) marks.pop_back();
  for (size_t i = 1; i < marks.size(); ++i) {
    // With a life of 0.25, a newer end 0.1 seconds old gives age 0.4 and opacity 0.6.
    const float age = static_cast<float>(now - marks[i - 1].time) / life;
    DrawSegment(list, marks[i - 1].position, marks[i].position, age, 1 - age);
  }
}
