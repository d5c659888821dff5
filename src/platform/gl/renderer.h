#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace cove {

struct DrawList;

/// What a frame cost, its shadows included.
struct DrawStats {
  int drawCalls = 0;
  int triangles = 0;
};

struct Screenshot {
  int width = 0;
  int height = 0;
  /// Red, green, blue and alpha for each pixel; rows run from the top.
  std::vector<std::uint8_t> pixels;
  /// Of the frame as it is drawn in play, with its still shadows kept.
  DrawStats stats;
};

/// Draws draw lists. An OpenGL ES 3.0 context must be current for as long as it lives; the window needs a depth buffer
/// and no multisampling. It keeps what it makes of meshes and pictures by their address, so it serves one engine.
class Renderer {
 public:
  /// Throws `std::runtime_error` when the driver cannot do what is needed.
  Renderer();
  ~Renderer();

  /// Into the window, which has the size of the list's screen.
  DrawStats Draw(const DrawList& list);
  /// Off screen and multisampled, whatever the window's size.
  Screenshot Capture(const DrawList& list);
  /// Draws off screen what the first screens to show them would otherwise wait for the driver to get ready for. It
  /// takes tens of ms in software, best spent while nothing is shown yet.
  void Rehearse();

 private:
  class Passes;
  std::unique_ptr<Passes> _passes;
};

}  // namespace cove
