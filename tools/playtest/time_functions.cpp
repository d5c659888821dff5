/*
 * Gives a playtest script its functions for time, most of them acting on the session and the rest
 * reading the world or the clock. The lambdas hold the session by reference, so it must outlive
 * every call the script makes to them.
 */
#include "engine/core/clock.h"
#include "engine/scene/world.h"
#include "playtest/functions.h"
#include "playtest/script.h"
#include "playtest/session.h"

namespace cove {

void DefineTimeFunctions(Script& script, Session& session) {
  script.Define("wait", [&](double seconds) { session.RunFrames(session.FramesIn(seconds)); });
  script.Define("frames", [&](Argument count) { session.RunFrames(count.Or(1)); });
  script.Define("wait_until", [&](Argument condition, double seconds) {
    // The condition is tested before each frame and once more after the last: with 3 frames left
    // it gets four tests, and with 0 it gets one.
    for (std::int64_t left = session.FramesIn(seconds); !condition.Holds(); --left) {
      if (left == 0) throw std::runtime_error(fmt::format("the condition did not hold within {} s", seconds));
      session.RunFrames(1);
    }
  });
  script.Define("scene", [] { return TheWorld().SceneName(); });
  script.Define("time_scale", [] { return Time().Scale(); });
  script.Define("now", [] { return Time().RealNow(); });

  script.Define("suspend", [&](double minutes) {
    session.Suspend(std::chrono::duration<double, std::chrono::minutes::period>(minutes));
  });
  script.Define("set_focused", [&](bool focused) { session.SetFocused(focused); });
  script.Define("kill", [&] { session.Kill(); });
}

}  // namespace cove
