// A window onto larger content, which is dragged, flung or wheeled.
#pragma once

#include "engine/ui/pointer.hpp"
#include "engine/ui/widget.hpp"

// It can be pulled past its ends and springs back. Code may move the content too; it is only pulled back in after a
// drag or a change of size.
class ScrollView : public Widget, public DragListener, public WheelListener {
 public:
  VYR_COMPONENT(ScrollView, Widget, content, horizontal, vertical, thumb);

  // From (0, 0), with the content's bottom left in view, to (1, 1), its top right.
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Dimension dimension, float fraction);
  void ScrollToTop() { SetNormalizedPosition(Vertical, 1); }
  void ScrollToBottom() { SetNormalizedPosition(Vertical, 0); }
  // Scrolls no further than it takes to show that node of the content.
  void Reveal(const Node& target);
  void StopMoving() { velocity = {}; }

  bool TakesPointer() const override { return true; }
  bool ClipsChildren() const override { return true; }
  void PaintOver(PaintList& list) override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;
  void OnWheel(float notches) override;

  Ref<Rect> content;  // a child
  bool horizontal = false;
  bool vertical = true;
  Sprite thumb;  // shows which part of a long list is in view

 private:
  void OnHide() override;
  void OnLateFrame() override;

  Vec2 Freedom() const { return {horizontal, vertical}; }
  Vec2 Offset() const;
  void SetOffset(Vec2 offset);
  Area OffsetRange() const;
  Vec2 Clamped(Vec2 offset) const;
  void Coast();

  Vec2 velocity{0};
  Vec2 grabOffset{0};
  Vec2 lastOffset{0};
  Vec2 lastContentSize{0};
  bool dragging = false;
  bool coasting = false;
};
