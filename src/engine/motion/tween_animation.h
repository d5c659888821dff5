#pragma once

#include <optional>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/action_list.h"
#include "engine/scene/component.h"

namespace cove {

/// One leg of a `TweenAnimation`. What it leaves out stays as it is.
struct TweenStep {
  void Describe(Fields& fields);

  std::optional<Vec3> move;
  /// Euler angles; it turns through all of the difference, even beyond a full circle.
  std::optional<Vec3> rotate;
  std::optional<Vec3> scale;
  /// The values are added to those that the step starts from.
  bool relative = false;
  float seconds = 1;
  /// A wait before the step, in every run.
  float pause = 0;
  Ease ease = Ease::OutQuad;
};

/// A tween of its object's local pose that is set up in the content: one step in its own fields, or several as its
/// items. It starts from the pose at which it is first played, and writes only what its steps name.
class TweenAnimation final : public Component {
 public:
  /// Goes on from where it was paused; does nothing once it has completed.
  void Play() { _playing = !_completed; }
  void Pause() { _playing = false; }
  /// Plays from the beginning again.
  void Restart();
  bool IsPlaying() const { return _playing; }

  void Describe(Fields& fields) override;
  void Offer(Operations& operations) override;

 private:
  struct Channels {
    Vec3 position;
    Vec3 angles;
    Vec3 scale;
  };

  void OnFrame() override;
  Phase FramePhase() const override { return Phase::Followers; }

  /// Poses the object as it is so many seconds into a run.
  void Show(float seconds);

  std::vector<TweenStep> _steps;
  float _runSeconds = 0;
  float _delay = 0;
  int _loops = 1;
  LoopMode _loopMode = LoopMode::Restart;
  ActionList _onComplete;
  std::optional<Channels> _start;
  double _elapsed = 0;
  bool _playing = true;
  bool _completed = false;
};

}  // namespace cove
