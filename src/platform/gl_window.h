#pragma once

#include <memory>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace cove {

/// SDL's video system, one of its windows, still hidden, and a current OpenGL ES 3.0 context on it.
class GlWindow {
 public:
  enum class Display { Desktop, None };

  /// Throws `PlatformError` when there is no such display or no such context.
  explicit GlWindow(Display display, glm::ivec2 size = {64, 64});

  SDL_Window* Native() const { return _window.get(); }

 private:
  struct Video {
    explicit Video(Display display);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
  };

  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
};

}  // namespace cove
