// What images and labels share: a colour, and whether they stop the pointer.
#pragma once

#include "engine/scene/tintable.hpp"
#include "engine/ui/widget.hpp"

class Graphic : public Widget, public Tintable {
 public:
  VYR_COMPONENT(Graphic, Widget, color, takesPointer);

  Color tint() const override { return color; }
  void SetTint(Color newColor) override { color = newColor; }
  bool TakesPointer() const override { return takesPointer; }

  Color color;
  bool takesPointer = false;  // however transparent it is
};
