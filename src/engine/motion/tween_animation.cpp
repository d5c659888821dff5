/*
 * Plays a list of steps on an object's local pose, one after the other, as described in content.
 * `OnFrame` turns the elapsed time into a run and a time within it, and `Show` works out the whole
 * pose for that time from the pose at the start. As nothing is carried over between frames,
 * playing backwards and repeating need no extra state.
 */
#include "engine/motion/tween_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"

namespace cove {

void TweenStep::Describe(Fields& fields) {
  fields("move", move);
  fields("rotate", rotate);
  fields("scale", scale);
  fields("relative", relative);
  fields("seconds", seconds);
  fields("pause", pause);
  fields("ease", ease);
  // `Show` divides by `seconds`, and `OnFrame` by the sum over all steps.
  fields.Expect(seconds > 0 && pause >= 0, "a step's seconds must be above 0, and its pause not below");
  fields.Expect(move || rotate || scale, "a step needs one of move, rotate and scale");
}

// Keeps `_start`, so relative steps begin from the first pose again and don't add up. The delay is
// waited out anew.
void TweenAnimation::Restart() {
  _elapsed = 0;
  _completed = false;
  _playing = true;
}

void TweenAnimation::OnFrame() {
  if (!_playing || _steps.empty()) return;
  // Taken once, in the first frame that plays, and before the delay has passed.
  if (!_start) {
    const Pose& pose = GetObject().LocalPose();
    _start = {pose.position, ToEuler(pose.rotation), pose.scale};
  }
  _elapsed += Time().Delta();
  if (_elapsed < _delay) return;

  const double runs = (_elapsed - _delay) / _runSeconds;
  _completed = _loops != kForEver && runs >= _loops;
  // Runs of 2 seconds after 5 seconds give 2.5, so run 2 is half done. On completion the last run
  // is kept and its share limited to 1, which shows its end exactly.
  const double run = _completed ? _loops - 1 : std::floor(runs);
  const auto share = static_cast<float>(std::min(runs - run, 1.0));
  const bool goingBack = _loopMode == LoopMode::BackAndForth && std::fmod(run, 2) == 1;
  Show((goingBack ? 1 - share : share) * _runSeconds);
  if (!_completed) return;
  // Cleared before the completion operations, so that a restart among them isn't undone.
  _playing = false;
  _onComplete.Run();
}

void TweenAnimation::Show(float seconds) {
  Channels now = *_start;
  for (const TweenStep& step : _steps) {
    seconds -= step.pause;
    // Steps not yet reached get 0 and finished ones 1. With steps of 1 and 2 seconds and no
    // pauses, time 2 gives 1 and 0.5.
    const float way = Eased(step.ease, std::clamp(seconds / step.seconds, 0.0F, 1.0F));
    seconds -= step.seconds;
    const auto advance = [&](Vec3& value, const std::optional<Vec3>& goal) {
      // `value` already holds what the steps before have done, so a relative goal adds to their
      // result.
      if (goal) value = glm::mix(value, step.relative ? value + *goal : *goal, way);
    };
    advance(now.position, step.move);
    advance(now.angles, step.rotate);
    advance(now.scale, step.scale);
  }

  // Channels that no step names are left alone, so other code can move them meanwhile.
  const auto names = [this](std::optional<Vec3> TweenStep::* channel) {
    return std::ranges::any_of(_steps, [channel](const TweenStep& step) { return (step.*channel).has_value(); });
  };
  if (names(&TweenStep::move)) GetObject().SetLocalPosition(now.position);
  if (names(&TweenStep::rotate)) GetObject().SetLocalRotation(FromEuler(now.angles));
  if (names(&TweenStep::scale)) GetObject().SetLocalScale(now.scale);
}

void TweenAnimation::Describe(Fields& fields) {
  fields.Items(_steps);
  // A table without items is read as a single step itself.
  if (_steps.empty()) _steps.emplace_back().Describe(fields);
  for (const TweenStep& step : _steps) _runSeconds += step.pause + step.seconds;
  fields("delay", _delay);
  fields("loops", _loops);
  fields("loopMode", _loopMode);
  fields("autoPlay", _playing);
  fields("onComplete", _onComplete);
  fields.Expect(_loops > 0 || _loops == kForEver, "loops must be above 0, or FOR_EVER");
}

void TweenAnimation::Offer(Operations& operations) {
  operations("Play", [this] { Play(); });
  operations("Pause", [this] { Pause(); });
  operations("Restart", [this] { Restart(); });
}

}  // namespace cove
