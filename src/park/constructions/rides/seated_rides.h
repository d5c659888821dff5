#pragma once

#include <vector>

#include "park/constructions/rides/abstract_sub_playable_construction_base.h"

// The ride models of the wheels, the balloons and the cinema.
namespace cove {

class AnimFlyDinoController;
class SplineFollower;
class SplinePath;

enum class RotateAxis { X, Y, Z };
enum class DirectionRotate { Clockwise, CounterClockwise };

/// Turns its wheel twice in each ride, about one of the wheel's own axes.
class SubFerrisWheel final : public AbstractSubPlayableConstructionBase {
 public:
  void Describe(Fields& fields) override;

 private:
  Routine Ride() override;

  RotateAxis _rotateAxis = RotateAxis::X;
  DirectionRotate _directionRotate = DirectionRotate::Clockwise;
  /// Without one the ride takes its time standing still.
  Handle<Object> _wheelPivot;
};

/// Holds its audience for the length of the film.
class SubCinema final : public AbstractSubPlayableConstructionBase {
 private:
  Routine Ride() override;
};

/// Sends each balloon that has riders once round the flight path. The ride ends when the last is back.
class SubBalloon final : public AbstractSubPlayableConstructionBase {
 public:
  /// A flight that is stopped ends its ride.
  void StopAllBalloons() const;
  /// From the present duration of a ride.
  void RecomputeSpeed() const;
  void PlayFlyAnimation() const;
  void PlayIdleAnimation() const;

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFirstRun() override;
  Routine Ride() override;
  void OnSpeedChanged() override { RecomputeSpeed(); }

  void SetFlying(std::size_t balloon, bool isFlying) const;

  // One of each for every balloon, in the vehicles' order.
  std::vector<Handle<SplineFollower>> _splineFollowers;
  std::vector<Handle<AnimFlyDinoController>> _animators;
  std::vector<Handle<Object>> _dinos;
  /// The first below this object, unless set.
  Handle<SplinePath> _splineComputer;
};

/// Switches another object on whenever it is enabled.
class SubBalloonActivateObject final : public Component {
 public:
  void Describe(Fields& fields) override { fields("referenceObject", _referenceObject); }

 private:
  void OnEnable() override {
    if (_referenceObject) _referenceObject->SetActive(true);
  }

  Handle<Object> _referenceObject;
};

}  // namespace cove
