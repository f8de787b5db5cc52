// Flat shapes and alignments of the interface. Y is up.
#pragma once

#include <string_view>

#include "base/enum.hpp"
#include "engine/math/math.hpp"

struct ReadContext;

inline constexpr Vec2 canvasSize{1280, 720};

// Layout treats both directions alike, and these index a `Vec2`.
enum Dimension : int { Horizontal, Vertical };

// The first nine are points. The rest stretch: along one edge, through the middle, or over everything.
VYR_ENUM(Anchor, int, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, TopEdge, BottomEdge,
         LeftEdge, RightEdge, Wide, Tall, Fill)

// From (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 PointOf(Anchor anchor);
bool Stretches(Anchor anchor, Dimension dimension);

// Written as "all", "sides top-and-bottom" or "left top right bottom".
struct Insets {
  Vec2 low{0};   // left and bottom
  Vec2 high{0};  // right and top

  Vec2 total() const { return low + high; }
};
void Parse(Insets& field, std::string_view text, ReadContext& context);

struct Area {
  Vec2 min{0};
  Vec2 max{0};

  static Area Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) / 2.f; }
  Vec2 At(Vec2 fraction) const { return min + size() * fraction; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
  bool Overlaps(const Area& other) const { return !Within(other).IsEmpty(); }
  Area Within(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Area Inset(const Insets& by) const { return {min + by.low, max - by.high}; }
  Area Outset(const Insets& by) const { return {min - by.low, max + by.high}; }
  // The smallest upright area that holds this one after the transform.
  Area Transformed(const Mat4& matrix) const;
};

// The transform that undoes what this one does to x and y, whatever it does to z.
Mat4 FlatInverse(const Mat4& matrix);
inline Vec2 Apply(const Mat4& matrix, Vec2 point) { return matrix * Vec4(point, 0, 1); }
