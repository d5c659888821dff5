#include "platform/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace cove {

float FramePacer::AwaitFrame(int framesPerSecond) {
  if (framesPerSecond > 0) {
    // Counting from the last deadline keeps oversleeping from adding up; frames that were missed are not made up for.
    _due = std::max(_due + SteadyClock::duration(std::chrono::seconds(1)) / framesPerSecond, SteadyClock::now());
    std::this_thread::sleep_until(_due);
  }
  const SteadyClock::time_point now = SteadyClock::now();
  return std::chrono::duration<float>(now - std::exchange(_last, now)).count();
}

}  // namespace cove
