#pragma once

#include <cstdint>
#include <vector>

#include "platform/gl/gl_objects.h"

namespace cove {

/// Red, green, blue and alpha for each pixel; rows run from the top.
struct Bitmap {
  explicit Bitmap(glm::ivec2 pixelCount)
      : size(pixelCount), bytes(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4) {}

  std::uint8_t* At(int x, int y) { return &bytes[Offset(x, y)]; }
  const std::uint8_t* At(int x, int y) const { return &bytes[Offset(x, y)]; }

  glm::ivec2 size;
  std::vector<std::uint8_t> bytes;

 private:
  std::size_t Offset(int x, int y) const { return static_cast<std::size_t>(y * size.x + x) * 4; }
};

enum class Sampling { Single, Multiple };

/// A picture with depth that is drawn off screen.
class RenderTarget {
 public:
  RenderTarget(glm::ivec2 size, Sampling sampling);

  glm::ivec2 Size() const { return _size; }
  Sampling GetSampling() const { return _sampling; }
  /// Directs drawing here.
  void Bind() const;
  /// What was drawn.
  GLuint Resolve() const;
  void CopyTo(GLuint framebuffer) const;
  Bitmap Read() const { return Read(glm::ivec2{0}, _size); }
  /// What was drawn in a part of it, from `corner` at the bottom left.
  Bitmap Read(glm::ivec2 corner, glm::ivec2 size) const;

 private:
  glm::ivec2 _size;
  Sampling _sampling;
  GlTexture _color;
  GlRenderbuffer _samples;
  GlRenderbuffer _depth;
  GlFramebuffer _plain;
  GlFramebuffer _multisampled;
};

}  // namespace cove
