// The size of the picture that the game draws. It is there without a display too, as 1280 by 720.
#pragma once

#include "engine/math/math.hpp"

namespace Screen {

// What the cameras draw, in pixels, and always of the canvas's proportions.
Vec2 Size();
Vec2 WindowSize();
// The largest such picture that the window holds, which is what the interface draws; black bars fill the rest.
Vec2 FittedSize();
// The cameras draw at most this many rows, which are then stretched to the window; 0 draws every pixel of it.
void LimitHeight(int rows);

// For the display, and for tests.
void SetWindowSize(Vec2 pixels);

}  // namespace Screen
