#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

// The vehicles that run on a ride's track.
namespace cove {

class SplineFollower;

/// A vehicle that is driven by the `SplineFollower` beside it. It stands until it is told to go.
class AbstractTrain : public Component {
 public:
  SplineFollower& Follower() const;
  /// Heads for the end again, from where it is.
  void ReStart() const;
  /// Stands still at that share of the track.
  void StopAt(float share) const;

  void Check(const ContentCheck& check) const override;

 protected:
  /// An override calls this.
  void OnCreate() override;
};

/// A car for riders. Every car of a train runs, but only an opened one shows its seat part.
class TrainCar final : public AbstractTrain {
 public:
  bool IsActivated() const { return _isActivated; }
  /// The objects below it that have a `Seat`.
  const std::vector<Handle<Object>>& Seats() const { return _seats; }

  /// Pops the seat part up.
  void Open();
  /// Shrinks the seat part away, and the whole car if it has a `ScaleEffect`.
  void ScaleDown() const;
  /// Every seat lets go of its rider.
  void DetachChildren() const;

  void Describe(Fields& fields) override { fields.Required("seatMesh", _seatMesh); }

 private:
  void OnCreate() override;

  Handle<Object> _seatMesh;
  std::vector<Handle<Object>> _seats;
  bool _isActivated = false;
};

/// A lead vehicle that, once set going, halts its cars after every second lap.
class Locomobile final : public AbstractTrain {
 public:
  /// Called at the next halt, and then forgotten.
  Callback CompleteSessionOfPlay;

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnFirstRun() override;
  void OnEndReached();

  float _speed = 0;
  std::vector<Handle<AbstractTrain>> _abstractTrain;
  int _count = 1;
};

}  // namespace cove
