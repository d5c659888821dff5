#include "platform/gl_window.h"

#include <SDL.h>
#include <fmt/format.h>

#include "platform/platform_error.h"
#include "platform/process.h"

#ifdef __SANITIZE_ADDRESS__
// No library is unloaded under the sanitizer, which would take all that a graphics driver's globals hold for leaks.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
// SDL leaves the error of a D-Bus that it cannot reach unfreed.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }
#endif

namespace cove {

namespace {

/// With no display SDL settles for a driver that shows nothing, which is right only for a user who asked for it.
bool FellBackToUnseenDriver() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return (wanted == nullptr || *wanted == '\0') && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

}  // namespace

GlWindow::Video::Video(Display display) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  // Where there is no driver, EGL reports it; GLX would end the process.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // Desktops pair a window with its menu entry by this name.
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", "fossil-cove", 0);
  if (display == Display::None) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);

  if (const MutedTerminal muted; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw PlatformError(fmt::format("There is no display to open a window on ({}).", SDL_GetError()));
  }
  if (FellBackToUnseenDriver()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw PlatformError("There is no display to open a window on. Start the game from a desktop.");
  }
}

GlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlWindow::GlWindow(Display display, glm::ivec2 size)
    : _video(display), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  _window.reset(
      SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
  if (!_context) {
    throw PlatformError(
        fmt::format("The graphics driver does not offer OpenGL ES 3.0, which the game needs ({}).", SDL_GetError()));
  }
}

}  // namespace cove
