#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/machine/input.h"
#include "platform/gl_window.h"
#include "platform/input_translator.h"

namespace cove {

/// The game's window on the desktop: upright like a phone, as tall as fits, and resizable.
class Window {
 public:
  /// Throws `PlatformError` when there is no display or no GL.
  Window(const std::string& title, std::string_view iconSvg);

  void Show();
  /// Hands `input` the window's size and what the player has done since the last call.
  void PollEvents(InputState& input);
  /// Sleeps until there is an event, or for that long.
  static void WaitForEvent(std::chrono::milliseconds patience);
  void Present();

  bool WasClosed() const { return _wasClosed; }
  /// Minimised, or in the background on a phone.
  bool IsOutOfSight() const { return _isOutOfSight; }
  /// Whether the window has the keyboard's focus; it counts as having it until it is first lost.
  bool HasFocus() const { return _hasFocus; }

 private:
  void FitToDesktop();
  void SetIcon(std::string_view svg);

  GlWindow _gl{GlWindow::Display::Desktop};
  InputTranslator _translator;
  bool _wasClosed = false;
  bool _isOutOfSight = false;
  bool _hasFocus = true;
};

/// Shows a message and waits until it is dismissed. Does nothing without a display.
void ShowErrorBox(const std::string& title, const std::string& message);

}  // namespace cove
