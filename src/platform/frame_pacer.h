#pragma once

#include <chrono>

namespace cove {

/// Keeps the frames to a rate by sleeping, and measures them.
class FramePacer {
 public:
  /// Sleeps until the next frame is due, and gives the seconds since the last. A cap of 0 or less is none.
  float AwaitFrame(int framesPerSecond);
  /// Forgets the time since the last frame.
  void Restart() { _last = _due = SteadyClock::now(); }

 private:
  using SteadyClock = std::chrono::steady_clock;

  SteadyClock::time_point _last = SteadyClock::now();
  SteadyClock::time_point _due = _last;
};

}  // namespace cove
