#pragma once

#include "engine/draw/draw_list.h"
#include "engine/engine.h"
#include "platform/desktop_device.h"
#include "platform/frame_pacer.h"
#include "platform/gl/renderer.h"
#include "platform/window.h"

namespace cove {

/// Runs and draws the frames of an engine in a window.
class GameLoop {
 public:
  /// Needs no engine, so that the drawing can be made ready while an engine reads its content.
  GameLoop(Window& window, DesktopDevice& device) : _window(window), _device(device) { _renderer.Rehearse(); }

  /// Until the window is closed, a signal comes or the game quits; the game has then been told.
  void Run(Engine& engine);

 private:
  bool IsOver() const;
  void RunFrame();
  /// Also tells the engine when the window loses or regains the focus.
  void PollEvents();
  void WaitOutOfSight();
  /// A computer that goes to sleep gives no warning, so the game is told afterwards, with the clock held back.
  void MakeUpForSleep();

  /// While it runs.
  Engine* _engine = nullptr;
  Window& _window;
  DesktopDevice& _device;
  Renderer _renderer;
  DrawListBuilder _drawLists;
  FramePacer _pacer;
  DateTime _lastFrameAt;
  std::string _shownScene;
  bool _hasFocus = true;
};

}  // namespace cove
