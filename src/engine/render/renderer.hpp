// Draws a whole frame: the cameras by depth, each with its world canvases, and then the interface.
#pragma once

#include "engine/render/batch_painter.hpp"
#include "engine/ui/paint/painter.hpp"

class Camera;
class RenderTarget;

class Renderer {
 public:
  Renderer();

  // The cameras draw into `scene`, which is then stretched over `frame`. The two may be one.
  void DrawFrame(const RenderTarget& scene, const RenderTarget& frame);
  void DrawAlone(const Camera& camera, const RenderTarget& target);

 private:
  void DrawCameras(const RenderTarget& scene);
  void Stretch(const RenderTarget& scene, const RenderTarget& frame);
  void DrawCamera(const Camera& camera, Vec2 size);
  void DrawInCanvas(const Node& root, const Mat4& worldToClip, Vec2 size);
  void Dim(float brightness);

  BatchPainter meshes;
  UiPainter interface;
  Gl::Program cover, stretch;
};
