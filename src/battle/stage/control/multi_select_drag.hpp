// The rectangle of a drag selection, on a screen canvas.
#pragma once

#include "engine/scene/component.hpp"

class MultiSelectDrag : public Component {
 public:
  VYR_COMPONENT(MultiSelectDrag, Component);
  static inline Ref<MultiSelectDrag> instance;

  // The corners are screen points.
  void DrawRectangle(Vec3 point1, Vec3 point2);
  void HideRectangle() { rectangle->Hide(); }

 private:
  void OnAttach() override { instance = this; }

  Child<> rectangle{this, "Rectangle"};
};
