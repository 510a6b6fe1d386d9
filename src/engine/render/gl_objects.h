#pragma once

#include <utility>

#include <GLES3/gl3.h>

// Owners of GL objects. Each needs the context that made it to be current.
namespace ww::gl {

/// Throws `std::runtime_error` if `name` is none: with no current context, GL makes nothing and says nothing, and every
/// later use of the object would fail or draw nothing.
GLuint Made(GLuint name);

template <void (*kGenerate)(GLsizei, GLuint*), void (*kDelete)(GLsizei, const GLuint*)>
class Name {
 public:
  Name() {
    kGenerate(1, &name);
    Made(name);
  }
  Name(Name&& other) noexcept : name(std::exchange(other.name, 0)) {}
  Name& operator=(Name&& other) noexcept {
    std::swap(name, other.name);
    return *this;
  }
  ~Name() { kDelete(1, &name); }

  operator GLuint() const { return name; }

 private:
  GLuint name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// Bilinear and clamped, with undefined contents. It is left bound.
Texture MakeTexture(int width, int height, GLenum format = GL_RGBA8);

/// An opaque texture that can be drawn into.
struct Target {
  Target(int width, int height);
  /// Sends drawing here, to the whole of it.
  void Bind() const;

  int width;
  int height;
  Texture texture;
  Framebuffer framebuffer;
};

class Program {
 public:
  /// Throws `std::runtime_error` with the driver's complaint.
  Program(const char* vertexSource, const char* fragmentSource);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(name); }

  operator GLuint() const { return name; }

 private:
  GLuint name = Made(glCreateProgram());
};

}  // namespace ww::gl
