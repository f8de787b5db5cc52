// UI rectangles that notice each other: a list's row and its visible band, a map's regions and its window.
#pragma once

#include <vector>

#include "engine/ui/widget.hpp"

class RectTrigger;

// A component that derives from this too hears when its node's trigger comes to overlap an area, also by being created
// or shown over it. An area is a trigger whose node has no listener.
class RectTriggerListener {
 public:
  virtual void OnRectEnter(RectTrigger& area) = 0;

 protected:
  ~RectTriggerListener() = default;
};

// An area is only noticed from at or below its parent, or from above it, so that stacked windows keep to themselves.
class RectTrigger : public Widget {
 public:
  VYR_COMPONENT(RectTrigger, Widget, extent);

  Area WorldArea() const;

  Vec2 extent{0};  // around the rectangle's centre, in place of its size

 private:
  friend class RectTriggerSystem;

  void OnShow() override;
  void OnHide() override;

  bool listens = false;
  std::vector<int> touching;  // the `showing` of each area
  int showing = 0;            // new each time it is shown
};
