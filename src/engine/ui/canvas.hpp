// The root of a piece of interface, on the screen or in the world.
#pragma once

#include <vector>

#include "engine/ui/widget.hpp"

// A screen canvas without a size fills the screen. A canvas inside another is drawn in its own order.
class Canvas : public Widget {
 public:
  VYR_NESTED_ENUM(Space, int, Screen, World)
  VYR_COMPONENT(Canvas, Widget, space, order);

  // The shown ones, from back to front.
  static std::vector<Canvas*> Sorted(Space space);

  float Measure(Dimension dimension) override { return space == Space::Screen ? canvasSize[dimension] : 0; }

  Space space = Space::Screen;  // world canvases are drawn by the cameras that see their layer, and take no pointer
  int order = 0;                // higher is in front; among equals, the newer one

 private:
  void OnShow() override;
  void OnHide() override;
};
