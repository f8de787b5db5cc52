// Draws the canvases with OpenGL, in as few calls as their textures allow.
#pragma once

#include <memory>

#include "engine/math/math.hpp"
#include "engine/render/model_painter.hpp"
#include "engine/scene/layer.hpp"

// It needs a current context for all its life. It draws into the bound framebuffer and viewport, and sets the
// blending, depth and culling that it needs.
class UiPainter {
 public:
  UiPainter();
  ~UiPainter();

  // The viewport shows the whole canvas space, at so many pixels for each unit.
  void PaintScreen(float pixelsPerUnit, const ModelPainter& paintModels);
  // World canvases on those layers, over whatever is drawn already.
  void PaintWorld(const Mat4& viewProjection, LayerMask layers);

 private:
  struct Device;
  std::unique_ptr<Device> device;
};
