/*
 * Supplies the stage of a ride that follows the seating. The wheel and the cinema are timed by
 * `RideTime`, while a balloon ride lasts until the last follower sent off has stopped, so its
 * length comes from the speed derived from path and duration. A follower's `autoFollow` serves
 * both to move a balloon and to tell that it is still flying.
 */
#include "park/constructions/rides/seated_rides.h"

#include "engine/motion/spline_follower.h"
#include "park/scenery/ride_dinosaurs.h"

namespace cove {

void SubFerrisWheel::Describe(Fields& fields) {
  AbstractSubPlayableConstructionBase::Describe(fields);
  fields("rotateAxis", _rotateAxis);
  fields("directionRotate", _directionRotate);
  fields("wheelPivot", _wheelPivot);
}

Routine SubFerrisWheel::Ride() {
  constexpr float kDegreesPerRide = 720;
  const float angle = glm::radians(_directionRotate == DirectionRotate::Clockwise ? kDegreesPerRide : -kDegreesPerRide);
  Vec3 axis{0};
  axis[static_cast<int>(_rotateAxis)] = 1;
  // Each frame turns from this pose by the whole angle so far, for instance 180 degrees at a share
  // of 0.25. Restoring it at share 1 keeps rounding errors from adding up over many rides.
  const Quat atRest = _wheelPivot ? _wheelPivot->LocalRotation() : kNoRotation;
  return RideTime([this, angle, axis, atRest](float share) {
    if (_wheelPivot) _wheelPivot->SetLocalRotation(share < 1 ? atRest * glm::angleAxis(angle * share, axis) : atRest);
  });
}

Routine SubCinema::Ride() {
  // Lifts the constraints and sets the seated count to zero, so `OnFrame` no longer turns the
  // audience while the time runs.
  DetachChildren();
  return RideTime([](float) {});
}

void SubBalloon::Describe(Fields& fields) {
  AbstractSubPlayableConstructionBase::Describe(fields);
  fields("splineFollowers", _splineFollowers);
  fields("splineComputer", _splineComputer);
  fields("animators", _animators);
  fields("dinos", _dinos);
}

void SubBalloon::OnCreate() {
  // Pairs by index up to the shorter list, and leaves any surplus where it is.
  for (std::size_t i = 0; i < std::min(_dinos.size(), _splineFollowers.size()); ++i) {
    _dinos[i]->SetParent(&_splineFollowers[i]->GetObject(), Keep::LocalPose);
  }
}

void SubBalloon::OnFirstRun() {
  if (!_splineComputer) _splineComputer = GetObject().GetInChildren<SplinePath>();
  if (_animators.empty()) {
    for (auto* animator : GetObject().GetAllInChildren<AnimFlyDinoController>(Among::All)) {
      _animators.emplace_back(animator);
    }
  }
  for (std::size_t i = 0; i < _splineFollowers.size(); ++i) {
    SplineFollower& follower = *_splineFollowers[i];
    follower.SetPath(_splineComputer);
    follower.wrapMode = WrapMode::Loop;
    follower.followMode = FollowMode::Uniform;
    follower.autoFollow = false;
    // The path loops, so it is this handler that stops a balloon after one round.
    follower.endReached.Subscribe(this, [this, i] { SetFlying(i, false); });
  }
  // Comes last so that the path is known before the base subscribes to the boost, whose handler
  // reads it in `RecomputeSpeed`.
  AbstractSubPlayableConstructionBase::OnFirstRun();
}

Routine SubBalloon::Ride() {
  constexpr Seconds kBetweenBalloons{1};
  // With 4 seats per balloon, 5 riders send off 2 balloons. Without a path none fly and the ride
  // ends at once.
  const std::size_t count = std::min(CarsWithRiders(), _splineComputer ? _splineFollowers.size() : 0);
  // Also keeps `count - 1` below from wrapping round.
  if (count == 0) co_return;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) co_await kBetweenBalloons;
    SetFlying(i, true);
  }
  while (_splineFollowers[count - 1]->autoFollow) co_await NextFrame{};
}

void SubBalloon::SetFlying(std::size_t balloon, bool isFlying) const {
  _splineFollowers[balloon]->autoFollow = isFlying;
  // A balloon without an animator still flies.
  if (balloon >= _animators.size()) return;
  if (isFlying) {
    _animators[balloon]->FlyAnim();
  } else {
    _animators[balloon]->IdleAnim();
  }
}

void SubBalloon::StopAllBalloons() const {
  for (std::size_t i = 0; i < _splineFollowers.size(); ++i) SetFlying(i, false);
}

void SubBalloon::RecomputeSpeed() const {
  if (!_splineComputer) return;
  // A path of 60 units and a ride of 20 seconds give a speed of 3. A change in mid-flight applies
  // to the rest of the way.
  const float speed = _splineComputer->GetSpline().Length() / Duration();
  for (const Handle<SplineFollower>& follower : _splineFollowers) follower->speed = speed;
}

void SubBalloon::PlayFlyAnimation() const {
  for (const Handle<AnimFlyDinoController>& animator : _animators) animator->FlyAnim();
}

void SubBalloon::PlayIdleAnimation() const {
  for (const Handle<AnimFlyDinoController>& animator : _animators) animator->IdleAnim();
}

}  // namespace cove
