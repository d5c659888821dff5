#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/math.h"
#include "platform/gl/renderer.h"

namespace cove {

/// Owns one object of the GL context.
template <auto Generate, auto Delete>
class GlObject {
 public:
  GlObject() { Generate(1, &_name); }
  ~GlObject() { Delete(1, &_name); }
  GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    std::swap(_name, other._name);
    return *this;
  }

  operator GLuint() const { return _name; }

 private:
  GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// Each kind of texture has a unit to itself.
enum class TextureUnit { Picture, Shadows, Rows };

void BindTexture(TextureUnit unit, GLuint texture);
/// A texture of one level, clamped at its edges; it is left bound to `unit`.
GlTexture MakeTexture(TextureUnit unit, GLenum format, glm::ivec2 size, GLint filter);

template <class T>
void FillBuffer(GLenum target, GLuint buffer, std::span<const T> data, GLenum usage) {
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), usage);
}

/// An offset into the bound buffer, in the form that GL wants.
inline const void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

/// Describes one attribute of the bound vertex buffer.
void SetAttribute(GLuint location, GLint count, GLenum type, bool normalized, std::size_t stride, std::size_t offset);

/// Draws a stretch of the bound 32-bit indices, and counts it.
void DrawTriangles(std::size_t firstIndex, std::size_t indexCount, std::size_t instances, DrawStats& stats);

class GlProgram {
 public:
  /// Each stage is the concatenation of its pieces. Throws `std::runtime_error` with the driver's log.
  GlProgram(std::initializer_list<std::string_view> vertex, std::initializer_list<std::string_view> fragment);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(_name); }
  // These set a uniform of the program in use; one that it does not have is passed over.
  void Set(const char* name, int value) const;
  void Set(const char* name, float value) const;
  void Set(const char* name, Vec2 value) const;
  void Set(const char* name, Vec3 value) const;
  void Set(const char* name, Color value) const;
  void Set(const char* name, const Mat4& value) const;

 private:
  GLuint _name;
};

}  // namespace cove
