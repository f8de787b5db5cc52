// A view of the scene. Screen points are in canvas space, as the pointer is: 1280 by 720 about the centre, y up.
#pragma once

#include "engine/physics/physics.hpp"
#include "engine/scene/component.hpp"

struct Area;

// Looks along its node's forward axis. Cameras are drawn in the order of their depth, the highest last.
class Camera : public Component {
 public:
  VYR_COMPONENT(Camera, Component, fieldOfView, orthographicSize, nearClip, farClip, depth, mask, viewport, overlay,
                background, brightness);

  // The active camera whose node has the tag "MainCamera".
  static Ref<Camera> Main();
  static std::vector<Ref<Camera>> ByDepth();

  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix(float aspect) const;

  // Starts on the near plane.
  Ray ScreenToRay(Vec2 screenPoint) const;
  // The z of the result is the distance in front of the camera.
  Vec3 WorldToScreen(Vec3 worldPoint) const;

  float fieldOfView = 40;      // vertical
  float orthographicSize = 0;  // half the height of the view; above 0, there is no perspective
  float nearClip = 1;
  float farClip = 300;
  float depth = 0;
  LayerMask mask;
  Vec4 viewport{0, 0, 1, 1};  // x, y, width and height as shares of the screen, from the bottom left
  bool overlay = false;       // draws over the cameras before it, without a background
  Color background = Colors::black;
  float brightness = 1;  // below 1, dims all that has been drawn in its viewport

 private:
  void OnShow() override;
  void OnHide() override;
  Area ScreenArea() const;
  Vec2 HalfView(float distance) const;
};
