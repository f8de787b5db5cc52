// A picture to draw into, with a depth buffer and, if wanted, smoothed edges.
#pragma once

#include "engine/math/math.hpp"
#include "engine/render/gl.hpp"
#include "engine/render/picture.hpp"

class RenderTarget {
 public:
  RenderTarget(glm::ivec2 size, int samples);

  void Bind() const;
  // Binds what was drawn as the current texture, and leaves no particular framebuffer bound.
  void BindAsTexture() const;
  // Copies it to that place in the window, and blacks out the rest.
  void Present(glm::ivec2 corner) const;
  // Takes what was drawn for premultiplied, unless it is to be `opaque`.
  Picture Read(bool opaque) const;

  const glm::ivec2 size;

 private:
  // Leaves the finished picture bound for reading.
  void Resolve() const;

  int samples;
  Gl::Name drawn{Gl::Name::Kind::Framebuffer}, resolved{Gl::Name::Kind::Framebuffer};
  Gl::Name sampledColor{Gl::Name::Kind::Renderbuffer}, depth{Gl::Name::Kind::Renderbuffer};
  Gl::Name finished{Gl::Name::Kind::Texture};
};
