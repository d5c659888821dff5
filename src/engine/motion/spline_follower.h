#pragma once

#include "engine/core/signal.h"
#include "engine/motion/spline_path.h"
#include "engine/scene/component.h"

namespace cove {

/// What a follower does at the end of its path.
enum class WrapMode { Stop, Loop, BackAndForth };
/// `Uniform` covers `speed` units a second; `Timed` covers the whole path in `duration` seconds.
enum class FollowMode { Uniform, Timed };
/// `Along` takes the path's slope and lean; `Upright` only its heading; `Fixed` never turns.
enum class FollowFacing { Along, Upright, Fixed };

/// Moves its object along a `SplinePath`.
class SplineFollower final : public Component {
 public:
  /// Never counts as less than 0.
  float speed = 1;
  float duration = 1;
  WrapMode wrapMode = WrapMode::Loop;
  FollowMode followMode = FollowMode::Uniform;
  FollowFacing facing = FollowFacing::Along;
  /// Whether it moves by itself.
  bool autoFollow = true;
  /// Once for each arrival at the end; leaving from position 1 is none. A handler that switches `autoFollow` off
  /// leaves it exactly at the end, and one that sets the position leaves it there.
  Signal<> endReached;

  /// Unless one was set, the nearest on a parent.
  SplinePath* Path() const;
  void SetPath(SplinePath* path);
  /// As a share of the path's length.
  float PathPosition() const { return static_cast<float>(_position); }
  /// Goes there at once. Beyond 0 to 1, a looping follower goes round.
  void SetPathPosition(float share);
  /// Goes there at once and heads for the end again.
  void Restart(float share = 0);
  /// Puts the object where its position on the path now is.
  void Rebuild();

  void Describe(Fields& fields) override;
  void Offer(Operations& operations) override;

 private:
  void OnFirstRun() override { Rebuild(); }
  void OnFrame() override;
  Phase FramePhase() const override { return Phase::Followers; }

  double Wrapped(double share) const;
  void Advance(double share);

  mutable Handle<SplinePath> _path;
  /// From the path, in the frame of the place on it.
  Vec3 _offset{0};
  double _position = 0;
  /// What is left of the present frame's step.
  double _stepLeft = 0;
  bool _returning = false;
};

}  // namespace cove
