/*
 * Holds the picture's size as one ScreenState in the world, which the setters write and the
 * getters read. Size takes the resolution that was set and falls back on FittedSize, so until
 * SetResolution is called the picture follows each change of the window. Both sizes are kept at 1
 * pixel or more each way.
 */
#include "engine/platform/screen.hpp"

#include <optional>

#include "engine/scene/world.hpp"
#include "engine/ui/geometry.hpp"

namespace {

struct ScreenState : System {
  Vec2 window = canvasSize;
  std::optional<Vec2> resolution;
  bool fullScreen = false;
  std::vector<Screen::Resolution> offered;
};

Vec2 OfHeight(float height) { return glm::max(glm::round(canvasSize * height / canvasSize.y), Vec2(1)); }

}  // namespace

Vec2 Screen::Size() {
  const ScreenState& state = World::Use<ScreenState>();
  return state.resolution ? *state.resolution : FittedSize();
}

// The tighter side of the window decides. With a canvas of 1280 by 720, a window of 1600 by 1200
// allows a height of min(1200, 900) = 900, which gives 1600 by 900.
Vec2 Screen::FittedSize() { return OfHeight(std::min(WindowSize().y, WindowSize().x * canvasSize.y / canvasSize.x)); }

Vec2 Screen::WindowSize() { return World::Use<ScreenState>().window; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
  ScreenState& state = World::Use<ScreenState>();
  state.resolution = glm::max(Vec2(static_cast<float>(width), static_cast<float>(height)), Vec2(1));
  state.fullScreen = fullScreen;
}

bool Screen::IsFullScreen() { return World::Use<ScreenState>().fullScreen; }

void Screen::EndFullScreen() { World::Use<ScreenState>().fullScreen = false; }

const std::vector<Screen::Resolution>& Screen::Resolutions() { return World::Use<ScreenState>().offered; }

void Screen::SetWindowSize(Vec2 pixels) { World::Use<ScreenState>().window = glm::max(pixels, Vec2(1)); }

void Screen::SetResolutions(std::vector<Resolution> offered) { World::Use<ScreenState>().offered = std::move(offered); }
