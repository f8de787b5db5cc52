// How far the player may resize an on-screen control.
#pragma once

#include "engine/scene/node.hpp"

// A scale outside the limits is ignored.
inline void ScaleControl(Node& control, float scale) {
  if (scale >= 0.7f && scale <= 1.3f) control.SetLocalScale(scale);
}
