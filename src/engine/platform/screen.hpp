// The size of the picture that the game draws. It is there without a display too, as 1280 by 720.
#pragma once

#include <vector>

#include "engine/math/math.hpp"

namespace Screen {

struct Resolution {
  int width = 0;
  int height = 0;
  bool operator==(const Resolution&) const = default;
};

// What the cameras draw, in pixels: the resolution last set, or else the largest picture of the canvas's
// proportions that the window holds.
Vec2 Size();
Vec2 WindowSize();
// The largest picture of the canvas's proportions that the window holds, which is what the interface draws; black bars
// fill the rest.
Vec2 FittedSize();

// The cameras draw so many pixels from now on, which are then stretched to the window.
void SetResolution(int width, int height, bool fullScreen);
bool IsFullScreen();
// For the display, when the window manager ends full screen: the resolution stays.
void EndFullScreen();
// What the display offers, the largest last; empty without one.
const std::vector<Resolution>& Resolutions();

// For the display, and for tests.
void SetWindowSize(Vec2 pixels);
void SetResolutions(std::vector<Resolution> offered);

}  // namespace Screen
