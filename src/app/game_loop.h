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
  GameLoop(Engine& engine, Window& window, DesktopDevice& device) : _engine(engine), _window(window), _device(device) {}

  /// Until the window is closed, a signal comes or the game quits; the game has then been told.
  void Run();

 private:
  bool IsOver() const;
  void RunFrame();
  /// Also tells the engine when the window loses or regains the focus.
  void PollEvents();
  void WaitOutOfSight();
  /// A computer that goes to sleep gives no warning, so the game is told afterwards, with the clock held back.
  void MakeUpForSleep();

  Engine& _engine;
  Window& _window;
  DesktopDevice& _device;
  Renderer _renderer;
  DrawListBuilder _drawLists;
  FramePacer _pacer;
  DateTime _lastFrameAt = _device.Now();
  std::string _shownScene;
  bool _hasFocus = true;
};

}  // namespace cove
