#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "engine/scene/prefab.h"
#include "park/constructions/attractions/sub_construction_base.h"

namespace cove {

class SplinePath;
class TrainCar;

/// The base of the ride models whose cars run on a track. It makes a car for every seat level, opens those that have
/// been bought, seats the riders and follows the speed boost; a model says how its cars leave and when they are done.
class AbstractSpline : public SubConstructionBase {
 public:
  /// Runs one ride of about `duration` seconds and calls back at its end. The ring may be null.
  void StartMove(Callback callback, GuestList riders, float duration, CooldownUI* ring);
  /// Opens one more car, if there is one.
  void UpGradeSeat();

  bool IsReady() const override { return _openedCars > 0; }
  void DetachChildren() override;
  /// The cars halt and shrink away, too.
  void MoveGuestFarAway() override;

  void Describe(Fields& fields) override;
  void Check(const ContentCheck& check) const override;

 protected:
  /// An override calls this.
  void OnCreate() override;
  /// Gives a new car its place on the track and its handlers. The front car is number 0.
  virtual void SetUpCar(TrainCar& car, std::size_t number) = 0;
  /// The speed at which a ride takes `seconds`.
  virtual float CaculateSpeed(float seconds) = 0;
  /// Sets the cars going, once all riders sit.
  virtual void Depart() = 0;

  /// Front first.
  const std::vector<Handle<TrainCar>>& Cars() const { return _trainCars; }
  std::size_t OpenedCars() const { return _openedCars; }
  float LengthOfPath() const;
  float Speed() const { return _speed; }
  /// Between two cars that stand in line, as a share of the track.
  float CarSpacing() const { return _offSetTrainCar; }

 private:
  void OnFirstRun() override;
  void CreateCar();
  void UpdateSpeed();
  Routine SeatAndDepart(float duration);

  /// The first below this object, unless set.
  Handle<SplinePath> _splineComputer;
  Prefab _trainCarPrefab;
  /// For the first cars, where these differ from the rest.
  std::vector<Prefab> _leadingCarPrefabs;
  float _offSetTrainCar = 0.05F;
  int _seatPerTrainCar = 4;

  std::vector<Handle<TrainCar>> _trainCars;
  std::size_t _openedCars = 0;
  /// Of the opened cars, in their order.
  std::vector<Handle<Object>> _seats;
  float _speed = 0;
};

}  // namespace cove
