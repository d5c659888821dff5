#include "playtest/session.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "app/game.h"
#include "engine/machine/input.h"

namespace cove {

// Members are initialised in the order of their declaration, so `_scratch` exists by the time
// `_lock` may fill it.
Session::Session(const SessionOptions& options)
    : _lock(options.saveFolder.empty() ? _scratch.emplace().Path() : options.saveFolder),
      _device(options.device),
      _classes(GameClasses()),
      _engine({_fillableSave, _device, _audio, options.http != nullptr ? *options.http : _http, _adverts}, _classes,
              ReadContentFolder(options.contentFolder), options.engine),
      _framesPerSecond(options.framesPerSecond) {
  if (options.buildsDrawLists) _drawLists.emplace();
  Input().SetScreenSize(options.screenSize);
  Input().Post(PointerInput{PointerInput::Action::Move, options.screenSize / 2.0F});
  StartGame(_save.Recovery());
}

void Session::RunFrames(std::int64_t count) {
  if (_hasFailed) throw std::runtime_error("the game has failed");
  const std::chrono::duration<double> step(1.0 / _framesPerSecond);
  try {
    for (; count > 0; --count) {
      _device.elapsed += step;
      if (!_hasQuit) _engine.RunFrame(static_cast<float>(step.count()));
      if (_drawLists) _drawLists->Build();
      if (_device.hasQuit) Quit();
    }
  } catch (const std::exception&) {
    _hasFailed = true;
    throw;
  }
}

std::int64_t Session::FramesIn(double seconds) const {
  constexpr double kRoundingError = 1e-6;
  constexpr double kEndless = 1e15;
  // At 60 frames per second, 0.51 s is 30.6 and so 31 frames. The subtraction keeps a product that
  // rounding left just above 30 from becoming 31.
  return seconds > 0 ? std::llround(std::clamp(std::ceil(seconds * _framesPerSecond - kRoundingError), 1.0, kEndless))
                     : 0;
}

void Session::Suspend(std::chrono::duration<double> absence) {
  _engine.SetPaused(true);
  _device.elapsed += absence;
  _engine.SetPaused(false);
}

void Session::SetFocused(bool focused) { _engine.SetFocused(focused); }

void Session::Quit() {
  if (!std::exchange(_hasQuit, true) && !_hasFailed) _engine.Quit();
}

void Session::Kill() {
  // _Exit runs no destructors, so the scratch folder is removed and the output flushed by hand.
  _scratch.reset();
  std::fflush(nullptr);
  std::_Exit(_hasFailed ? EXIT_FAILURE : EXIT_SUCCESS);
}

}  // namespace cove
