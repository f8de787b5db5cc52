// Rows, columns and grids, which arrange the shown children of their node in sibling order.
#pragma once

#include <vector>

#include "engine/ui/widget.hpp"

class LayoutGroup : public Widget {
 public:
  VYR_COMPONENT(LayoutGroup, Widget, padding, spacing, align);

  // Gives the children their lengths and places within the bounds.
  virtual void Arrange(Dimension dimension, const Area& bounds) = 0;

 protected:
  std::vector<Rect*> Items() const;
  static float LengthOf(const Rect& item, Dimension dimension) { return item.Preferred(dimension); }
  static float GrowthOf(const Rect& item) { return item.grow; }
  static bool IsStretched(const Rect& item, Dimension dimension) { return Stretches(item.anchor, dimension); }
  // The offset counts from the left or from the top.
  void Put(Rect& item, Dimension dimension, const Area& inner, float offset, float length);
  // How much of the spare room goes before the children.
  float Lead(Dimension dimension, float spare) const;

  Insets padding;
  Vec2 spacing{0};
  Anchor align = Anchor::Center;

 private:
  void OnShow() override;
};

// Children with `grow` share the spare length, and those whose anchor stretches across the line fill its breadth.
class LineLayout : public LayoutGroup {
 public:
  float Measure(Dimension dimension) override;
  void Arrange(Dimension dimension, const Area& bounds) override;

 protected:
  LineLayout(Dimension direction, Anchor start) : direction(direction) { align = start; }

 private:
  void ArrangeAlong(const Area& inner);
  void ArrangeAcross(Dimension dimension, const Area& inner);

  Dimension direction;
};

class RowLayout : public LineLayout {
 public:
  VYR_COMPONENT(RowLayout, LayoutGroup);
  RowLayout() : LineLayout(Horizontal, Anchor::Center) {}
};

class ColumnLayout : public LineLayout {
 public:
  VYR_COMPONENT(ColumnLayout, LayoutGroup);
  ColumnLayout() : LineLayout(Vertical, Anchor::Top) {}
};

// Equal cells, filled row by row; with a number of `rows`, column by column.
class GridLayout : public LayoutGroup {
 public:
  VYR_COMPONENT(GridLayout, LayoutGroup, cell, columns, rows);
  GridLayout() { align = Anchor::Top; }

  float Measure(Dimension dimension) override;
  void Arrange(Dimension dimension, const Area& bounds) override;

 private:
  int CellCount(Dimension dimension, int items) const;
  float Extent(Dimension dimension, int items) const;

  Vec2 cell{100};
  int columns = 0;  // 0 is as many as fit
  int rows = 0;
};
