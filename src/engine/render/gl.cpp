/*
 * Ties OpenGL objects to C++ lifetimes and builds programs from shader sources. `Name` generates
 * one object of its kind and deletes it with the matching call, and `Program` compiles both
 * stages, links them and throws with the driver's report if a step fails. Both need a current
 * context when made and when destroyed.
 */
#include "engine/render/gl.hpp"

#include <GLES3/gl3.h>

namespace Gl {
namespace {

void Compile(GLuint program, GLenum stage, std::string_view source) {
  // `#version` has to open the text, so the sources passed in must not bring their own.
  const std::string text = "#version 300 es\nprecision highp float;\n" + std::string(source);
  const char* start = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  std::array<char, 1024> report{};
  glGetShaderInfoLog(shader, report.size(), nullptr, report.data());
  glAttachShader(program, shader);
  // An attached shader is only marked for deletion and goes with its program. This comes before
  // the throw, so a failure takes the same path.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(std::string("A shader does not compile: ") + report.data());
}

}  // namespace

Name::Name(Kind kind) : kind(kind) {
  switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name); break;
    case Kind::Texture: glGenTextures(1, &name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
  }
}

Name::~Name() {
  switch (kind) {
    case Kind::Buffer: glDeleteBuffers(1, &name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
    case Kind::Texture: glDeleteTextures(1, &name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
  }
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource) : program(glCreateProgram()) {
  Compile(program, GL_VERTEX_SHADER, vertexSource);
  Compile(program, GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return;
  std::array<char, 1024> report{};
  glGetProgramInfoLog(program, report.size(), nullptr, report.data());
  throw std::runtime_error(std::string("A shader does not link: ") + report.data());
}

Program::~Program() { glDeleteProgram(program); }

void Program::Use() const { glUseProgram(program); }

// Gives -1 for a uniform that the program does not use, and `glUniform` calls ignore that
// location.
int Program::Uniform(const char* name) const { return glGetUniformLocation(program, name); }

}  // namespace Gl
