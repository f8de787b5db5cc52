#include "engine/platform/window_rules.hpp"

#include <algorithm>

namespace WindowRules {
namespace {

// The largest window whose frame still fits the usable area.
glm::ivec2 Room(const Box& usable, const Frame& frame) {
  return glm::max(glm::ivec2(usable.width - frame.left - frame.right, usable.height - frame.top - frame.bottom),
                  glm::ivec2(1));
}

}  // namespace

glm::ivec2 LeastSize(const Box& usable, const Frame& frame, glm::ivec2 least) {
  return glm::min(least, Room(usable, frame));
}

Box Fitted(const Box& window, const Box& usable, const Frame& frame) {
  const glm::ivec2 size = glm::clamp(glm::ivec2(window.width, window.height), glm::ivec2(1), Room(usable, frame));
  const int left = usable.x + frame.left, top = usable.y + frame.top;
  // An area smaller than the frame itself keeps the title bar on it, at least.
  const int right = std::max(left, usable.x + usable.width - frame.right - size.x);
  const int bottom = std::max(top, usable.y + usable.height - frame.bottom - size.y);
  return {.x = std::clamp(window.x, left, right),
          .y = std::clamp(window.y, top, bottom),
          .width = size.x,
          .height = size.y};
}

}  // namespace WindowRules
