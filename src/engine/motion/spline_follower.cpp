/*
 * Carries an object along a path by keeping a share of the path's length and placing the object
 * from it. Each frame the speed or duration becomes a share to cover, `Advance` spends it piece by
 * piece across ends and turns, and `Rebuild` writes the result to the object. `Advance` emits
 * `endReached` midway, so handlers may change the position, the direction or `autoFollow` while it
 * runs. `_stepLeft` is a member so that such a change can cancel the rest of the step.
 */
#include "engine/motion/spline_follower.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/action_list.h"

namespace cove {

SplinePath* SplineFollower::Path() const {
  // The search starts at the parent and its find is kept. Setting a null path therefore brings the
  // search back.
  if (const Object* parent = GetObject().Parent(); !_path && parent != nullptr) {
    _path = parent->GetInParents<SplinePath>();
  }
  return _path;
}

void SplineFollower::SetPath(SplinePath* path) {
  _path = path;
  Rebuild();
}

double SplineFollower::Wrapped(double share) const {
  // Exactly 1 stays 1, so a looping follower can rest at the end; 1.25 becomes 0.25.
  if (wrapMode == WrapMode::Loop && (share < 0 || share > 1)) return share - std::floor(share);
  return std::clamp(share, 0.0, 1.0);
}

void SplineFollower::SetPathPosition(float share) {
  _position = Wrapped(share);
  // Ends the loop in `Advance` when a handler of `endReached` calls this, so the new position
  // isn't moved on from.
  _stepLeft = 0;
  Rebuild();
}

void SplineFollower::Restart(float share) {
  _returning = false;
  SetPathPosition(share);
}

void SplineFollower::Rebuild() {
  const SplinePath* path = Path();
  if (path == nullptr) return;
  SplineFrame frame = path->GetSpline().At(PathPosition());
  const Pose& space = path->GetObject().WorldPose();
  const Vec3 position = space.Apply(frame.position + frame.Rotation() * _offset);
  // Turned only after the offset is applied, so the object stays on the same side of the path on
  // its way back.
  if (_returning) frame.forward = -frame.forward;

  Quat rotation = space.rotation * frame.Rotation();
  if (facing == FollowFacing::Upright) {
    const Vec3 heading = rotation * kForward * Vec3(1, 0, 1);
    constexpr float kNearlyVertical = 0.05F;
    // A heading that is nearly straight up or down has no usable direction on the ground, so the
    // object keeps its rotation.
    rotation = glm::length(heading) > kNearlyVertical ? LookRotation(heading) : GetObject().Rotation();
  }
  if (facing == FollowFacing::Fixed) {
    GetObject().SetPosition(position);
  } else {
    GetObject().SetPositionAndRotation(position, rotation);
  }
}

void SplineFollower::OnFrame() {
  if (!autoFollow || Path() == nullptr) return;
  const double pathsPerSecond = followMode == FollowMode::Timed ? 1.0 / duration : double{speed} / Path()->Length();
  // A path of length 0 gives an infinite or undefined rate, which `Advance` could never use up.
  if (pathsPerSecond <= 0 || !std::isfinite(pathsPerSecond)) return;
  Advance(pathsPerSecond * Time().Delta());
  Rebuild();
}

// Looping from 0.9 with a step of 0.25, it spends 0.1 to arrive at 1, emits, goes on from 0 and
// stops at 0.15.
void SplineFollower::Advance(double share) {
  _stepLeft = share;
  while (_stepLeft > 0 && autoFollow) {
    if (_position >= 1 && wrapMode == WrapMode::Stop) return;
    if (_position >= 1 && wrapMode == WrapMode::Loop) _position = 0;
    // The way back begins at 1 and lasts until 0 is reached.
    _returning = wrapMode == WrapMode::BackAndForth && (_position >= 1 || (_returning && _position > 0));

    const double room = _returning ? _position : 1 - _position;
    const bool arrives = _stepLeft >= room;
    if (arrives) {
      _position = _returning ? 0 : 1;
      _stepLeft -= room;
    } else {
      _position += _returning ? -_stepLeft : _stepLeft;
      _stepLeft = 0;
    }
    if (!_returning && _position >= 1) {
      // Handlers find the object already at the end, not where the last frame left it.
      Rebuild();
      endReached.Emit();
    }
  }
}

void SplineFollower::Describe(Fields& fields) {
  fields("path", _path);
  fields("speed", speed);
  fields("duration", duration);
  fields("wrapMode", wrapMode);
  fields("followMode", followMode);
  fields("facing", facing);
  fields("autoFollow", autoFollow);
  fields("offset", _offset);
  fields("position", _position);
  // Depends on `wrapMode`, so that has to be read first.
  _position = Wrapped(_position);
  fields.Expect(duration > 0, "the duration must be above 0");
}

void SplineFollower::Offer(Operations& operations) {
  operations.With<bool>("SetAutoFollow", [this](bool follow) { autoFollow = follow; });
  operations("Restart", [this] { Restart(); });
}

}  // namespace cove
