// The fixture of interface tests: a canvas, and a pointer to work it with.
#pragma once

#include "engine/input/input.hpp"
#include "engine/ui/rect.hpp"
#include "tests/support/world_test.hpp"

class UiTest : public WorldTest {
 protected:
  void Show(const std::string& content) {
    canvas = Make("<Canvas/>" + content);
    RunFrames();
  }

  template <class T>
  T& At(std::string_view path) {
    return *canvas->Find<T>(path);
  }

  // Left, bottom, right, top.
  std::array<float, 4> Edges(std::string_view path) {
    const Area area = At<Rect>(path).WorldBounds();
    return {area.min.x, area.min.y, area.max.x, area.max.y};
  }

  void Settle() {
    while (Input::Inject::IsPending()) RunFrames();
  }

  void Drag(Vec2 from, Vec2 to) {
    Input::Inject::PointerDown(from);
    Input::Inject::PointerUp(to);
    Settle();
  }

  void Tap(Vec2 point) { Drag(point, point); }

  Ref<Node> canvas;
};
