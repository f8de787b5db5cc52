// The rectangle of a UI node. Templates write its fields on the node itself.
#pragma once

#include <optional>

#include "engine/scene/component.hpp"
#include "engine/ui/geometry.hpp"

class LayoutGroup;

// The node's position is that of the pivot, and code may move it freely: the rectangle only shifts it when its anchor
// moves, or when a layout group arranges it. An authored `pos` counts from the anchor.
class Rect final : public Component {
 public:
  static constexpr std::string_view describedName = "Rect";
  template <class Visitor>
  static void Describe(Visitor& visit) {
    visit("anchor", &Rect::anchor);
    visit("pivot", &Rect::ownPivot);
    visit("size", &Rect::wantedSize);
    visit("margin", &Rect::margin);
    visit("grow", &Rect::grow);
    visit("floating", &Rect::floating);
    visit("anchoredTo", &Rect::anchoredTo);
    visit("anchorPoint", &Rect::anchorPoint);
  }

  // These bring the layout up to date first.
  Vec2 size() const;
  Area bounds() const;  // in the node's own space
  Area WorldBounds() const;
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 offset);

  // A length of 0 fits the content: the text, the sprite or the arranged children. A stretched length is ignored.
  void SetSize(Vec2 size);
  Vec2 WantedSize() const { return wantedSize; }
  void SetAnchor(Anchor newAnchor);  // keeps the anchored position
  Vec2 pivot() const { return PointOf(ownPivot.value_or(anchor)); }

  // Lays out whatever has changed. It runs at the end of every frame, and costs nothing when nothing has.
  static void SettleAll();

  // For widgets.
  void Invalidate();
  void ContentChanged();
  Area lastBounds() const { return {-pivot() * laidSize, (1.f - pivot()) * laidSize}; }
  bool Fits(Dimension dimension) const { return wantedSize[dimension] <= 0 && !Stretches(anchor, dimension); }

 private:
  friend class LayoutGroup;

  void OnAttach() override;
  void OnParentChanged() override;
  void OnChildrenChanged() override;

  static Rect* Of(Node& node);
  Rect* Outer() const;
  bool IsArranged() const;
  float Preferred(Dimension dimension) const;
  void LayOut();
  void FollowAnchor(Dimension dimension, Rect* outer);
  void Resize(Dimension dimension, float length);
  void PlaceChildren(const Node& parent, Dimension dimension);
  void MoveTo(Dimension dimension, float position);

  Anchor anchor = Anchor::Center;
  std::optional<Anchor> ownPivot;  // the anchor's point unless given
  Vec2 wantedSize{0};
  Insets margin;          // from the parent's edges
  float grow = 0;         // its share of the spare length of a row or column
  bool floating = false;  // left alone by its parent's layout group

  // Where the anchor was when last seen. Described, so that a copy knows it too.
  Ref<Rect> anchoredTo;
  Vec2 anchorPoint{0};

  Vec2 laidSize{0};
  bool stale = true;
  bool queued = false;
};
