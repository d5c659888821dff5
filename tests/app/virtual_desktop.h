#pragma once

#include <string>

#include "app/child_process.h"

namespace cove {

/// An X server with no screen, and what a window manager would do to the one window on it.
class VirtualDesktop {
 public:
  VirtualDesktop();

  /// The variable that has a program use it.
  std::string Variable() const { return "DISPLAY=" + _name; }

  void CloseWindow() const;
  void SetWindowShown(bool shown) const;
  /// Gives the window the keyboard's focus, or takes it away.
  void SetWindowFocused(bool focused) const;

 private:
  ChildProcess _server;
  std::string _name;
};

}  // namespace cove
