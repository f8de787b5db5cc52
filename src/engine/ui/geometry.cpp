/*
 * Turns anchors into points and stretch directions, reads insets from text, and carries flat areas
 * through matrices. Anchor points run from (0, 0) at the bottom left to (1, 1) at the top right.
 */
#include "engine/ui/geometry.hpp"

#include "engine/reflect/field_types.hpp"

Vec2 PointOf(Anchor anchor) {
  switch (anchor) {
    case Anchor::TopLeft: return {0, 1};
    case Anchor::TopRight: return {1, 1};
    case Anchor::BottomLeft: return {0, 0};
    case Anchor::BottomRight: return {1, 0};
    case Anchor::Top:
    case Anchor::TopEdge: return {0.5f, 1};
    case Anchor::Bottom:
    case Anchor::BottomEdge: return {0.5f, 0};
    case Anchor::Left:
    case Anchor::LeftEdge: return {0, 0.5f};
    case Anchor::Right:
    case Anchor::RightEdge: return {1, 0.5f};
    // Fill, Wide and Tall end up here and take the middle.
    default: return {0.5f, 0.5f};
  }
}

bool Stretches(Anchor anchor, Dimension dimension) {
  switch (anchor) {
    case Anchor::TopEdge:
    case Anchor::BottomEdge:
    case Anchor::Wide: return dimension == Horizontal;
    case Anchor::LeftEdge:
    case Anchor::RightEdge:
    case Anchor::Tall: return dimension == Vertical;
    default: return anchor == Anchor::Fill;
  }
}

void Parse(Insets& field, std::string_view text, ReadContext& context) {
  std::vector<float> n;
  Fields::ReadText(n, text, context);
  switch (n.size()) {
    case 1: field = {Vec2(n[0]), Vec2(n[0])}; break;
    case 2: field = {{n[0], n[1]}, {n[0], n[1]}}; break;
    // The text order is not the storage order: 1, 2, 3, 4 become (1, 4) and (3, 2).
    case 4: field = {{n[0], n[3]}, {n[2], n[1]}}; break;
    default: Fields::Refuse(text, "one, two or four numbers");
  }
}

Area Area::Transformed(const Mat4& matrix) const {
  // A 4 by 2 area under a quarter turn has the columns (0, 1) and (-1, 0), so the extent is (0, 4)
  // + (2, 0), that is 2 by 4.
  const Vec2 extent = glm::abs(Vec2(matrix[0])) * size().x + glm::abs(Vec2(matrix[1])) * size().y;
  return Around(Apply(matrix, center()), extent);
}

Mat4 FlatInverse(const Mat4& matrix) {
  // Depth keeps the identity, so a matrix that squashes z to nothing can still be inverted.
  Mat4 flat{1};
  for (int column : {0, 1, 3}) {
    flat[column].x = matrix[column].x;
    flat[column].y = matrix[column].y;
  }
  return glm::inverse(flat);
}
