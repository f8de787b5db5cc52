// Fades a UI node and everything below it as one.
#pragma once

#include "engine/scene/tintable.hpp"
#include "engine/ui/widget.hpp"

class Opacity : public Widget, public Tintable {
 public:
  VYR_COMPONENT(Opacity, Widget, alpha, takesPointer);

  Color tint() const override { return Colors::white.WithAlpha(alpha); }
  void SetTint(Color color) override { alpha = color.a; }
  bool TintsChildren() const override { return true; }
  void Restyle(PaintList& list) override;

  float alpha = 1;
  bool takesPointer = true;  // when not, the pointer passes through the whole group
};
