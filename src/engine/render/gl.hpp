// Small owners of OpenGL objects. They need the display's context; sources that use them include <GLES3/gl3.h>.
#pragma once

#include <cstdint>
#include <string_view>

namespace Gl {

// Owns one name of a buffer, vertex array, texture, renderbuffer or framebuffer.
class Name {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer };

  explicit Name(Kind kind);
  Name(const Name&) = delete;
  ~Name();

  operator unsigned() const { return name; }

 private:
  Kind kind;
  unsigned name = 0;
};

class Program {
 public:
  // The version line and default precisions are put in front of both. Throws when they do not compile.
  Program(std::string_view vertexSource, std::string_view fragmentSource);
  Program(const Program&) = delete;
  ~Program();

  void Use() const;
  int Uniform(const char* name) const;

 private:
  unsigned program;
};

// Everything that draws adds to this, and the renderer resets it for each frame.
inline int drawCalls = 0;

}  // namespace Gl
