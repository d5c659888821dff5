#pragma once

#include <string_view>

#include "park/constructions/rides/abstract_spline.h"

// The ride models of the coaster, the river, the hill track, the lagoon and the drop.
namespace cove {

/// A train that goes twice round its track. The very first ride of a game is a single lap.
class SplineGameShowPeople : public AbstractSpline {
 public:
  /// The stored flag that is 0 until that first ride has ended.
  static constexpr std::string_view kFirstTimePlayRoller = "FirstTimePlayRoller";

 protected:
  float CaculateSpeed(float seconds) override;
  /// The front car has finished a lap.
  virtual void OnEndReached();

  /// The speed for so many laps in so many seconds, rounded to `decimals` unless that would stop the train.
  float RoundedSpeed(int laps, float seconds, int decimals = 0) const;
  /// Puts the train back in its line-up and ends the ride.
  void Finish();

 private:
  void OnCreate() override;
  void SetUpCar(TrainCar& car, std::size_t number) override;
  void Depart() override;
  void LineUp(const TrainCar& car, std::size_t number) const;

  int _countOfLap = 1;
};

/// A train that goes once round, and tells its swimmer how fast to paddle.
class SubWaterDino final : public SplineGameShowPeople {
 public:
  Reactive<float> multiplier{1};

 private:
  float CaculateSpeed(float seconds) override;
  void OnEndReached() override { Finish(); }
};

/// Cars that all wait at the start of the track, and go round it one after another.
class SplinePingPongPathGame final : public AbstractSpline {
 private:
  void SetUpCar(TrainCar& car, std::size_t number) override;
  float CaculateSpeed(float seconds) override { return LengthOfPath() / seconds; }
  void Depart() override { _departures = StartRoutine(this, SendCarsOff()); }

  Routine SendCarsOff();
  void OnEndReached(std::size_t number);

  RoutineHandle _departures;
};

}  // namespace cove
