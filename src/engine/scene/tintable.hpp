// What a component offers so that tweens and clips can tint and fade it.
#pragma once

#include "engine/math/color.hpp"

class Tintable {
 public:
  virtual Color tint() const = 0;
  virtual void SetTint(Color color) = 0;
  // True when the tint already applies to everything at and below its node, as a group's opacity does.
  virtual bool TintsChildren() const { return false; }

 protected:
  ~Tintable() = default;
};
