#include "engine/platform/screen.hpp"

#include "engine/scene/world.hpp"

namespace {

struct ScreenState : System {
  Vec2 window{1280, 720};
  int heightLimit = 0;
};

}  // namespace

Vec2 Screen::Size() {
  const auto& state = World::Use<ScreenState>();
  const auto limit = static_cast<float>(state.heightLimit);
  if (limit <= 0 || limit >= state.window.y) return state.window;
  return {std::max(1.f, std::round(state.window.x * limit / state.window.y)), limit};
}

Vec2 Screen::WindowSize() { return World::Use<ScreenState>().window; }

void Screen::LimitHeight(int rows) { World::Use<ScreenState>().heightLimit = rows; }

void Screen::SetWindowSize(Vec2 pixels) { World::Use<ScreenState>().window = glm::max(pixels, Vec2(1)); }
