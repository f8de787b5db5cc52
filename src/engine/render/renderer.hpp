// Draws a whole frame: the cameras by depth, each with its world canvases, and then the interface.
#pragma once

#include "engine/render/batch_painter.hpp"
#include "engine/ui/paint/painter.hpp"

class Camera;

// It draws into the bound framebuffer, whose size in pixels it is told.
class Renderer {
 public:
  Renderer();

  void DrawFrame(Vec2 size);
  void DrawAlone(const Camera& camera, Vec2 size);

 private:
  void DrawCamera(const Camera& camera, Vec2 size);
  void DrawInCanvas(const Node& root, const Mat4& worldToClip, Vec2 size);
  void Dim(float brightness);

  BatchPainter meshes;
  UiPainter interface;
  Gl::Program cover;
};
