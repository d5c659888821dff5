/*
 * Runs an Xvfb server as a child process and does what a window manager would: it closes, hides
 * and focuses windows. Each action opens its own connection to the server, goes through the root's
 * direct children and acts on those that list window manager protocols.
 */
#include "app/virtual_desktop.h"

#include <memory>
#include <span>

#include <X11/Xlib.h>

namespace cove {

namespace {

/// Does something to each window that expects a window manager.
void WithWindow(const std::string& name, const std::function<void(Display*, Window)>& act) {
  // Closing the connection also sends requests that are still queued, so no action has to flush.
  const std::unique_ptr<Display, decltype(&XCloseDisplay)> display(XOpenDisplay(name.c_str()), XCloseDisplay);
  ASSERT_TRUE(display);
  Window unused = 0;
  Window* windows = nullptr;
  unsigned count = 0;
  XQueryTree(display.get(), XDefaultRootWindow(display.get()), &unused, &unused, &windows, &count);
  for (const Window window : std::span(windows, count)) {
    Atom* protocols = nullptr;
    if (int found = 0; XGetWMProtocols(display.get(), window, &protocols, &found) != 0) act(display.get(), window);
    XFree(protocols);
  }
  XFree(windows);
}

}  // namespace

VirtualDesktop::VirtualDesktop()
    : _server({"sh", "-c", "exec Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 800x600x24 2>/dev/null"}) {
  // The server writes its display number and a line break once it is ready, so an output of 5
  // becomes ":5".
  if (!_server.Prints("\n")) throw std::runtime_error("Xvfb did not start");
  _name = ":" + std::to_string(std::stoi(_server.Output()));
}

void VirtualDesktop::CloseWindow() const {
  WithWindow(_name, [](Display* display, Window window) {
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = window,
                             .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                             .format = 32}};
    // This only asks: the program gets the message and ends by its own decision.
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, window, False, NoEventMask, &event);
  });
}

void VirtualDesktop::SetWindowShown(bool shown) const {
  WithWindow(_name, [shown](Display* display, Window window) { (shown ? XMapWindow : XUnmapWindow)(display, window); });
}

void VirtualDesktop::SetWindowFocused(bool focused) const {
  WithWindow(_name, [focused](Display* display, Window window) {
    // X refuses the focus to a window that is not viewable, so it must be shown first.
    XSetInputFocus(display, focused ? window : None, RevertToNone, CurrentTime);
  });
}

}  // namespace cove
