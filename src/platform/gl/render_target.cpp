/*
 * Draws into a texture, by way of multisampled storage if asked, and copies or reads the result.
 * With `Sampling::Multiple` drawing goes to `_multisampled`, and a blit resolves it into `_plain`,
 * which holds the texture; with `Sampling::Single` drawing goes to `_plain` directly. Resolving,
 * copying and reading change the framebuffer bindings, so `Bind` is needed before drawing goes on.
 */
#include "platform/gl/render_target.h"

#include <algorithm>
#include <stdexcept>

namespace cove {
namespace {

/// Every OpenGL ES 3.0 driver has at least this many.
constexpr GLsizei kSamples = 4;

// Attaches to the framebuffer that is bound at the time. With 0 samples the storage is an ordinary
// single-sampled one.
void AttachStorage(GLuint renderbuffer, GLenum attachment, GLenum format, GLsizei samples, glm::ivec2 size) {
  glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void Blit(GLuint from, GLuint to, glm::ivec2 corner, glm::ivec2 size) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  const glm::ivec2 end = corner + size;
  // Both rectangles are the same because OpenGL ES 3.0 refuses to resolve multisampled pixels to
  // another place or size.
  glBlitFramebuffer(corner.x, corner.y, end.x, end.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size, Sampling sampling)
    : _size(size), _sampling(sampling), _color(MakeTexture(TextureUnit::Picture, GL_RGBA8, size, GL_LINEAR)) {
  glBindFramebuffer(GL_FRAMEBUFFER, _plain);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color, 0);
  const GLsizei samples = sampling == Sampling::Multiple ? kSamples : 0;
  if (sampling == Sampling::Multiple) {
    glBindFramebuffer(GL_FRAMEBUFFER, _multisampled);
    AttachStorage(_samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, size);
  }
  // Depth joins the framebuffer bound last, the one that is drawn into, and must have as many
  // samples as its color.
  AttachStorage(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, size);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("The graphics driver cannot draw a picture of this size.");
  }
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _sampling == Sampling::Multiple ? _multisampled : _plain);
  glViewport(0, 0, _size.x, _size.y);
}

GLuint RenderTarget::Resolve() const {
  if (_sampling == Sampling::Multiple) Blit(_multisampled, _plain, glm::ivec2{0}, _size);
  return _color;
}

void RenderTarget::CopyTo(GLuint framebuffer) const {
  Resolve();
  // The copy starts from the resolved texture, so the other framebuffer's format need not match
  // the multisampled storage, as a direct resolve would demand.
  Blit(_plain, framebuffer, glm::ivec2{0}, _size);
}

Bitmap RenderTarget::Read(glm::ivec2 corner, glm::ivec2 size) const {
  // Only the part that is read gets resolved.
  if (_sampling == Sampling::Multiple) Blit(_multisampled, _plain, corner, size);
  Bitmap bitmap(size);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _plain);
  // Four bytes to a pixel keep each row at GL's default alignment of 4, so the rows come without
  // padding.
  glReadPixels(corner.x, corner.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
  // GL gives the bottom row first. Of 5 rows, 0 and 4 are swapped, then 1 and 3, and the middle
  // one stays.
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(bitmap.At(0, y), bitmap.At(0, y + 1), bitmap.At(0, size.y - 1 - y));
  }
  return bitmap;
}

}  // namespace cove
