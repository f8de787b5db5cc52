#include "engine/platform/screen.hpp"

#include "engine/scene/world.hpp"
#include "engine/ui/geometry.hpp"

namespace {

struct ScreenState : System {
  Vec2 window = canvasSize;
  int heightLimit = 0;
};

Vec2 OfHeight(float height) { return glm::max(glm::round(canvasSize * height / canvasSize.y), Vec2(1)); }

}  // namespace

Vec2 Screen::Size() {
  const auto limit = static_cast<float>(World::Use<ScreenState>().heightLimit);
  return limit > 0 && limit < FittedSize().y ? OfHeight(limit) : FittedSize();
}

Vec2 Screen::FittedSize() { return OfHeight(std::min(WindowSize().y, WindowSize().x * canvasSize.y / canvasSize.x)); }

Vec2 Screen::WindowSize() { return World::Use<ScreenState>().window; }

void Screen::LimitHeight(int rows) { World::Use<ScreenState>().heightLimit = rows; }

void Screen::SetWindowSize(Vec2 pixels) { World::Use<ScreenState>().window = glm::max(pixels, Vec2(1)); }
