/*
 * Owns the game's SDL window, from fitting it to the desktop to swapping its buffers. The
 * constructor prepares title, icon, size and swap interval, and `Show` then brings the window up.
 * `PollEvents` measures it, drains SDL's queue, updates the closed, out-of-sight and focus flags,
 * and posts to the input state whatever the translator makes of each event.
 */
#include "platform/window.h"

#include <SDL.h>
#include <SDL_image.h>

namespace cove {

namespace {

constexpr int kAspectWidth = 9;
constexpr int kAspectHeight = 16;
constexpr int kTallest = 1280;
constexpr int kShortest = 400;
/// Leaves room for the title bar.
constexpr double kShareOfDesktop = 0.92;
constexpr int kIconSize = 128;

// Integer division rounds down: a height of 993 gives 558, while 1280 gives exactly 720.
int WidthFor(int height) { return height * kAspectWidth / kAspectHeight; }

}  // namespace

Window::Window(const std::string& title, std::string_view iconSvg) {
  SDL_SetWindowTitle(_gl.Native(), title.c_str());
  SetIcon(iconSvg);
  FitToDesktop();
  // Waits for the display, but shows a late frame at once where the driver can.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

void Window::Show() { SDL_ShowWindow(_gl.Native()); }

void Window::PollEvents(InputState& input) {
  glm::ivec2 points;
  glm::ivec2 pixels;
  // Lets SDL take in pending resizes first, so the sizes read next are current when the events
  // below are translated.
  SDL_PumpEvents();
  SDL_GetWindowSize(_gl.Native(), &points.x, &points.y);
  SDL_GL_GetDrawableSize(_gl.Native(), &pixels.x, &pixels.y);
  // Raises a zero width or height to 1, so neither size can bring a division by zero.
  const WindowSize size{glm::max(points, 1), glm::max(pixels, 1)};
  input.SetScreenSize(size.pixels);

  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    if (event.type == SDL_QUIT) _wasClosed = true;
    if (event.type == SDL_APP_WILLENTERBACKGROUND) _isOutOfSight = true;
    if (event.type == SDL_APP_DIDENTERFOREGROUND) _isOutOfSight = false;
    if (event.type == SDL_WINDOWEVENT) {
      // Reads the window's present state instead of the event's kind, so any window event, such as
      // a restore, also corrects the flag.
      _isOutOfSight = (SDL_GetWindowFlags(_gl.Native()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _hasFocus = false;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) _hasFocus = true;
    }
    if (std::optional<InputEvent> translated = _translator.Translate(event, size)) input.Post(std::move(*translated));
  }
}

void Window::WaitForEvent(std::chrono::milliseconds patience) {
  // With a null pointer SDL leaves the event in the queue, where `PollEvents` still finds it.
  SDL_WaitEventTimeout(nullptr, static_cast<int>(patience.count()));
}

void Window::Present() { SDL_GL_SwapWindow(_gl.Native()); }

void Window::FitToDesktop() {
  int height = kTallest;
  if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(_gl.Native()), &desktop) == 0) {
    // The tighter of the two limits wins: a usable area of 1920 by 1080 allows 993 by height and
    // 3413 by width, so the window becomes 558 by 993. If the bounds cannot be read, the height
    // stays at `kTallest`.
    const int room = std::min(static_cast<int>(desktop.h * kShareOfDesktop), desktop.w * kAspectHeight / kAspectWidth);
    height = std::clamp(room, kShortest, kTallest);
  }
  SDL_SetWindowSize(_gl.Native(), WidthFor(height), height);
  SDL_SetWindowMinimumSize(_gl.Native(), WidthFor(kShortest), kShortest);
  SDL_SetWindowPosition(_gl.Native(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void Window::SetIcon(std::string_view svg) {
  // The stream reads the caller's bytes without copying them, so they must last until it is closed
  // below. Empty text gives no stream, and the icon is left as it was.
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  if (source == nullptr) return;
  if (SDL_Surface* icon = IMG_LoadSizedSVG_RW(source, kIconSize, kIconSize)) {
    SDL_SetWindowIcon(_gl.Native(), icon);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(icon);
  }
  SDL_RWclose(source);
}

void ShowErrorBox(const std::string& title, const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace cove
