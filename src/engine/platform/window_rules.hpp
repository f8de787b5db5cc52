// Where the game's window may stand on the desktop, as plain rules that need no display.
#pragma once

#include <glm/glm.hpp>

namespace WindowRules {

// In pixels of the desktop. A window's box is what it draws in, without the frame around it.
struct Box {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Box&) const = default;
};

// What the window manager draws around a window: its title bar and edges.
struct Frame {
  int top = 0, left = 0, bottom = 0, right = 0;
  bool operator==(const Frame&) const = default;
};

// The smallest window that the player may make: `least`, or less where a framed window of that size would not fit the
// usable area.
glm::ivec2 LeastSize(const Box& usable, const Frame& frame, glm::ivec2 least);

// The window as large as it was or as the usable area holds, moved so that it and its frame lie on that area.
Box Fitted(const Box& window, const Box& usable, const Frame& frame);

}  // namespace WindowRules
