/*
 * Wraps the GL calls for building shader programs, making textures, describing vertices and
 * drawing. A program is compiled and linked in its constructor, which also leaves it in use with
 * its samplers tied to their texture units, so later code only has to bind textures to those
 * units. All of it works on the context's current bindings, so the caller binds the vertex array,
 * buffers and program before describing attributes or drawing.
 */
#include "platform/gl/gl_objects.h"

#include <array>
#include <stdexcept>
#include <string>

#include <glm/gtc/type_ptr.hpp>

namespace cove {
namespace {

// The version line has to come first in the source, so the pieces must not bring their own. A
// failed compile is not reported here: it makes the link fail, and `log` then tells why.
void AttachStage(GLuint program, GLenum stage, std::initializer_list<std::string_view> pieces, std::string& log) {
  std::string source = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
  for (const std::string_view piece : pieces) source += piece;
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  std::array<char, 2048> complaints{};
  glGetShaderInfoLog(shader, complaints.size(), nullptr, complaints.data());
  log += complaints.data();
  glAttachShader(program, shader);
  // This only marks the shader for deletion; it lives on while attached to the program.
  glDeleteShader(shader);
}

}  // namespace

void BindTexture(TextureUnit unit, GLuint texture) {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  glBindTexture(GL_TEXTURE_2D, texture);
}

GlTexture MakeTexture(TextureUnit unit, GLenum format, glm::ivec2 size, GLint filter) {
  GlTexture texture;
  BindTexture(unit, texture);
  // Storage made this way is immutable, so another size needs a new texture.
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

void SetAttribute(GLuint location, GLint count, GLenum type, bool normalized, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, normalized ? GL_TRUE : GL_FALSE, static_cast<GLsizei>(stride),
                        BufferOffset(offset));
}

// With 36 indices and 10 instances, this counts one call and 36 / 3 * 10 = 120 triangles.
void DrawTriangles(std::size_t firstIndex, std::size_t indexCount, std::size_t instances, DrawStats& stats) {
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                          BufferOffset(firstIndex * sizeof(GLuint)), static_cast<GLsizei>(instances));
  ++stats.drawCalls;
  stats.triangles += static_cast<int>(indexCount / 3 * instances);
}

GlProgram::GlProgram(std::initializer_list<std::string_view> vertex, std::initializer_list<std::string_view> fragment)
    : _name(glCreateProgram()) {
  std::string log;
  AttachStage(_name, GL_VERTEX_SHADER, vertex, log);
  AttachStage(_name, GL_FRAGMENT_SHADER, fragment, log);
  glLinkProgram(_name);
  GLint linked = GL_FALSE;
  glGetProgramiv(_name, GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) {
    std::array<char, 2048> complaints{};
    glGetProgramInfoLog(_name, complaints.size(), nullptr, complaints.data());
    // The destructor does not run when the constructor throws, so the program is deleted here,
    // after its log is read.
    glDeleteProgram(_name);
    throw std::runtime_error("The graphics driver refuses a shader: " + log + complaints.data());
  }
  // Uniforms go to the program in use, so this must precede the sampler settings.
  Use();
  Set("picture", static_cast<int>(TextureUnit::Picture));
  Set("shadows", static_cast<int>(TextureUnit::Shadows));
  Set("rows", static_cast<int>(TextureUnit::Rows));
}

GlProgram::~GlProgram() { glDeleteProgram(_name); }

void GlProgram::Set(const char* name, int value) const { glUniform1i(glGetUniformLocation(_name, name), value); }

void GlProgram::Set(const char* name, float value) const { glUniform1f(glGetUniformLocation(_name, name), value); }

void GlProgram::Set(const char* name, Vec2 value) const {
  glUniform2f(glGetUniformLocation(_name, name), value.x, value.y);
}

void GlProgram::Set(const char* name, Vec3 value) const {
  glUniform3f(glGetUniformLocation(_name, name), value.x, value.y, value.z);
}

void GlProgram::Set(const char* name, Color value) const { Set(name, Vec3{value.r, value.g, value.b}); }

void GlProgram::Set(const char* name, const Mat4& value) const {
  // GLM stores matrices by column, as GL expects, so nothing is transposed.
  glUniformMatrix4fv(glGetUniformLocation(_name, name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace cove
