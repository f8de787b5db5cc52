// The base of what cameras draw. A drawable does nothing of its own in a frame, so it is free without a renderer.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/tintable.hpp"

class MeshList;

// `Toon` takes the scene's light and fog, and `Studio` a fixed light from the viewer, for menus. `Unlit` shows colours
// as they are, and `Additive` adds them to what is behind. `Silhouette` fills a whole `Model` with its tint.
VYR_ENUM(Shading, int, Toon, Studio, Unlit, Additive, Silhouette)

// Disable one to hide it.
class Drawable : public Component, public Tintable {
 public:
  VYR_COMPONENT(Drawable, Component, color, shading, texture);

  Color tint() const override { return color; }
  void SetTint(Color newColor) override { color = newColor; }

  virtual void Draw(MeshList& list) = 0;

  Color color;
  Shading shading = Shading::Toon;
  Sprite texture;
};
