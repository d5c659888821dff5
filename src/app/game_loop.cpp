#include "app/game_loop.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "platform/process.h"

namespace cove {

namespace {

/// No frame takes this long on a computer that is awake.
constexpr std::chrono::seconds kLongestWakingGap{30};
/// How soon a signal is noticed while the window is out of sight.
constexpr std::chrono::milliseconds kDozeTime{250};

}  // namespace

void GameLoop::Run(Engine& engine) {
  _engine = &engine;
  _lastFrameAt = _device.Now();
  _window.Show();
  RunFrame();
  LogInfo("The first frame is on screen");
  while (!IsOver()) _window.IsOutOfSight() ? WaitOutOfSight() : RunFrame();
  _engine->Quit();
  _engine = nullptr;
  LogInfo("The game has quit");
}

bool GameLoop::IsOver() const { return _window.WasClosed() || _device.WantsToQuit() || WasAskedToEnd(); }

void GameLoop::RunFrame() {
  const float seconds = _pacer.AwaitFrame(_device.FrameRateCap());
  MakeUpForSleep();
  PollEvents();
  _engine->RunFrame(seconds);
  _renderer.Draw(_drawLists.Build());
  _window.Present();
  if (_shownScene != TheWorld().SceneName()) {
    _shownScene = TheWorld().SceneName();
    LogDebug("The scene \"{}\" is on screen", _shownScene);
  }
}

void GameLoop::PollEvents() {
  _window.PollEvents(Input());
  if (_window.HasFocus() == std::exchange(_hasFocus, _window.HasFocus())) return;
  // On a desktop the frames go on without the focus, but the game saves as it does for a pause.
  LogDebug("The window has {} the focus", _hasFocus ? "regained" : "lost");
  _engine->SetFocused(_hasFocus);
}

void GameLoop::WaitOutOfSight() {
  LogDebug("Paused, as the window is out of sight");
  _engine->SetPaused(true);
  while (_window.IsOutOfSight() && !IsOver()) {
    Window::WaitForEvent(kDozeTime);
    PollEvents();
  }
  if (IsOver()) {
    // The player never came back, so the absence goes on from when the frames stopped.
    _device.HoldClock(_lastFrameAt);
    return;
  }
  LogDebug("Resumed");
  _engine->SetPaused(false);
  _lastFrameAt = _device.Now();
  _pacer.Restart();
}

void GameLoop::MakeUpForSleep() {
  const DateTime before = std::exchange(_lastFrameAt, _device.Now());
  if (_lastFrameAt - before < kLongestWakingGap) return;
  _device.HoldClock(before);
  _engine->SetPaused(true);
  _device.HoldClock(std::nullopt);
  _engine->SetPaused(false);
}

}  // namespace cove
