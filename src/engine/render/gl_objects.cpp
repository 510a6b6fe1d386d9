/*
 * Creates textures, render targets and shader programs, and throws when GL hands out no name or a
 * program does not link. Making a target or a texture changes the current GL bindings, so callers
 * bind what they need afterwards.
 */
#include "engine/render/gl_objects.h"

#include "engine/base/log.h"

namespace ww::gl {

GLuint Made(GLuint name) {
  if (!name) throw std::runtime_error("a GL object was asked for with no current GL context");
  return name;
}

Texture MakeTexture(int width, int height, GLenum format) {
  Texture texture;
  glBindTexture(GL_TEXTURE_2D, texture);
  // The storage is immutable with one level: its contents can be replaced, but another size needs
  // a new texture.
  glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

Target::Target(int width, int height) : width(width), height(height), texture(MakeTexture(width, height, GL_RGB8)) {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

void Target::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, width, height);
}

Program::Program(const char* vertexSource, const char* fragmentSource) {
  for (const auto& [stage, source] :
       {std::pair{GL_VERTEX_SHADER, vertexSource}, {GL_FRAGMENT_SHADER, fragmentSource}}) {
    const GLuint shader = glCreateShader(stage);
    // GLSL wants the version first, so the sources passed in must not carry their own.
    const char* parts[] = {"#version 300 es\nprecision highp float;\n", source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    glAttachShader(name, shader);
    // An attached shader is only marked here, and lives until its program is deleted.
    glDeleteShader(shader);
  }
  glLinkProgram(name);
  GLint linked = GL_FALSE;
  // A shader that failed to compile makes linking fail too, so this one check covers both.
  glGetProgramiv(name, GL_LINK_STATUS, &linked);
  if (linked) return;

  char complaint[256] = {};
  glGetProgramInfoLog(name, sizeof complaint, nullptr, complaint);
  // A constructor that throws gets no destructor call, so the name is released here.
  glDeleteProgram(name);
  throw std::runtime_error(Format("the graphics driver rejects a shader: {}", complaint));
}

}  // namespace ww::gl
