// Draws the batches of a view with OpenGL, each as one instanced call.
#pragma once

#include <map>

#include "engine/render/atmosphere.hpp"
#include "engine/render/gl.hpp"
#include "engine/render/mesh_list.hpp"

class BatchPainter {
 public:
  BatchPainter();

  // Into the current viewport, of that many pixels. Leaves the depth test and face culling off.
  void Draw(MeshList& list, const Lighting& lighting, Vec2 viewportSize);

 private:
  struct Buffers {
    explicit Buffers(const Shape& shape);

    Gl::Name layout{Gl::Name::Kind::VertexArray};
    Gl::Name vertices{Gl::Name::Kind::Buffer};
    Gl::Name indices{Gl::Name::Kind::Buffer};
  };

  void Draw(const Batch& batch, size_t firstInstance);
  void BindTexture(std::string_view sprite);

  Gl::Program plain;
  Gl::Program textured;
  Gl::Name instances{Gl::Name::Kind::Buffer};
  std::map<int, Buffers> buffers;  // by the shape's id
  std::map<std::string, Gl::Name, std::less<>> textures;
};
