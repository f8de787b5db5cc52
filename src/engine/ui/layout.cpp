/*
 * Measures and places the children of a node, one dimension at a time. Measure adds up what the
 * children prefer, and Arrange divides the bounds it is given and hands each child to Put. Both
 * take their children from Items, so they agree on which ones count. Offsets run from the left or
 * from the top, and Put alone turns them into coordinates with Y up.
 */
#include "engine/ui/layout.hpp"

#include "base/numbers.hpp"

namespace {

// Rounds up, so 7 items by 3 make 3 lines. The divisor must be positive.
int DivideUp(int count, int by) { return (count + by - 1) / by; }
float Gaps(int count, float spacing) { return std::max(0, count - 1) * spacing; }

}  // namespace

void LayoutGroup::OnShow() { rect().Invalidate(); }

std::vector<Rect*> LayoutGroup::Items() const {
  std::vector<Rect*> items;
  for (const auto& child : node().rawChildren()) {
    if (!child->IsSelfShown() || child->IsDoomed()) continue;
    if (Rect* item = Rect::Of(*child); item && !item->floating) items.push_back(item);
  }
  return items;
}

void LayoutGroup::Put(Rect& item, Dimension dimension, const Area& inner, float offset, float length) {
  // With a top at 100, an offset of 10 and a length of 20, the low edge is 70; a pivot of 0.5 then
  // puts the anchor point at 80.
  const float low = dimension == Horizontal ? inner.min.x + offset : inner.max.y - offset - length;
  item.anchoredTo = rect();
  item.anchorPoint[dimension] = low + item.pivot()[dimension] * length;
  item.MoveTo(dimension, item.anchorPoint[dimension]);
  item.Resize(dimension, length);
}

// The vertical share is flipped because offsets count from the top: Top leaves nothing before the
// children. Negative spare room, when centred, overflows equally on both sides.
float LayoutGroup::Lead(Dimension dimension, float spare) const {
  const Vec2 point = PointOf(align);
  return spare * (dimension == Horizontal ? point.x : 1 - point.y);
}

float LineLayout::Measure(Dimension dimension) {
  const auto items = Items();
  float length = dimension == direction ? Gaps(CountOf(items), spacing[dimension]) : 0;
  for (const Rect* item : items) {
    const float own = LengthOf(*item, dimension);
    length = dimension == direction ? length + own : std::max(length, own);
  }
  return length + padding.total()[dimension];
}

void LineLayout::Arrange(Dimension dimension, const Area& bounds) {
  if (dimension == direction) return ArrangeAlong(bounds.Inset(padding));
  ArrangeAcross(dimension, bounds.Inset(padding));
}

void LineLayout::ArrangeAlong(const Area& inner) {
  const auto items = Items();
  // A rectangle that fits its content takes its length from the children, so there is no spare
  // length to share and they keep their preferred ones.
  const bool shares = !rect().Fits(direction);
  const auto growthOf = [&](const Rect* item) { return shares ? GrowthOf(*item) : 0; };

  float spare = inner.size()[direction] - Gaps(CountOf(items), spacing[direction]);
  float growth = 0;
  std::vector<float> lengths;
  for (const Rect* item : items) {
    growth += growthOf(item);
    // A growing child starts from 0, not from its preferred length, so its share is all it gets.
    spare -= lengths.emplace_back(growthOf(item) > 0 ? 0 : LengthOf(*item, direction));
  }

  // In 300 with two gaps of 10, one child of 100 and two that grow by 1 and 2, the spare 180 gives
  // a share of 60, so lengths of 60 and 120. The clamp keeps lengths from going negative when the
  // fixed children overflow.
  const float share = growth > 0 ? std::max(0.f, spare) / growth : 0;
  float offset = growth > 0 ? 0 : Lead(direction, spare);
  for (size_t i = 0; i < items.size(); ++i) {
    const float length = lengths[i] + growthOf(items[i]) * share;
    Put(*items[i], direction, inner, offset, length);
    offset += length + spacing[direction];
  }
}

void LineLayout::ArrangeAcross(Dimension dimension, const Area& inner) {
  const float breadth = inner.size()[dimension];
  for (Rect* item : Items()) {
    const float length = IsStretched(*item, dimension) ? breadth : LengthOf(*item, dimension);
    Put(*item, dimension, inner, Lead(dimension, breadth - length), length);
  }
}

int GridLayout::CellCount(Dimension dimension, int items) const {
  if (rows > 0) return dimension == Vertical ? rows : DivideUp(items, rows);
  int across = columns;
  if (across <= 0) {
    // One spacing is added because n cells have only n - 1 gaps: three cells of 100 with gaps of
    // 10 take 320, and 330 / 110 is 3.
    const float room = rect().lastBounds().Inset(padding).size().x + spacing.x;
    // A width that fits its content cannot limit the count, so all items go in one row. At least 1
    // keeps the later divisions valid.
    across = std::max(1, rect().Fits(Horizontal) ? items : Truncate(room / (cell.x + spacing.x)));
  }
  return dimension == Horizontal ? across : DivideUp(items, across);
}

float GridLayout::Extent(Dimension dimension, int items) const {
  const int count = CellCount(dimension, items);
  return count * cell[dimension] + Gaps(count, spacing[dimension]);
}

float GridLayout::Measure(Dimension dimension) {
  return Extent(dimension, CountOf(Items())) + padding.total()[dimension];
}

void GridLayout::Arrange(Dimension dimension, const Area& bounds) {
  const auto items = Items();
  const Area inner = bounds.Inset(padding);
  const Dimension filledFirst = rows > 0 ? Vertical : Horizontal;
  const int run = CellCount(filledFirst, CountOf(items));
  const float lead = Lead(dimension, inner.size()[dimension] - Extent(dimension, CountOf(items)));
  for (int i = 0; i < CountOf(items); ++i) {
    // With runs of 3, item 4 gets place 1 along the run and place 1 across it.
    const int place = dimension == filledFirst ? i % run : i / run;
    Put(*items[i], dimension, inner, lead + place * (cell + spacing)[dimension], cell[dimension]);
  }
}
