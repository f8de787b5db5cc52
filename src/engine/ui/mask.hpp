// Cuts what is below a node to its rectangle, and to the shape of its image when it has one.
#pragma once

#include "engine/ui/widget.hpp"

class Mask : public Widget {
 public:
  VYR_COMPONENT(Mask, Widget, shape);

  bool ClipsChildren() const override { return true; }
  void Restyle(PaintList& list) override;

  Sprite shape;  // in place of the image's; nine-slice sprites give no shape
};
