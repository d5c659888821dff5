/*
 * Decides how the cars leave, how fast they go and which arrival ends the ride. The looping train
 * moves as one and counts laps by its front car, while the cars of the drop leave in turn and the
 * last opened one ends the ride. The stored first-ride flag selects both the speed and the number
 * of laps, so the two must agree for the whole ride.
 */
#include "park/constructions/rides/tracked_rides.h"

#include "engine/core/log.h"
#include "engine/machine/store.h"
#include "engine/motion/spline_follower.h"
#include "park/constructions/rides/train_cars.h"

namespace cove {

namespace {

/// The speed at which the swimmer's clip plays as it was made.
constexpr float kPaddlingSpeed = 5;
/// How far one car of the drop gets before the next leaves.
constexpr float kDepartureGap = 0.6F * 4.2F;

bool IsFirstRide() { return TheStore().GetInt(SplineGameShowPeople::kFirstTimePlayRoller) == 0; }

}  // namespace

void SplineGameShowPeople::OnCreate() {
  AbstractSpline::OnCreate();
  // A stored value is kept, so the single-lap ride is not repeated once it has been completed.
  if (!TheStore().Has(kFirstTimePlayRoller)) TheStore().SetInt(kFirstTimePlayRoller, 0);
}

void SplineGameShowPeople::SetUpCar(TrainCar& car, std::size_t number) {
  LineUp(car, number);
  // One car reports for the train, or a lap would be counted once per car.
  if (number == 0) car.Follower().endReached.Subscribe(this, [this] { OnEndReached(); });
}

void SplineGameShowPeople::LineUp(const TrainCar& car, std::size_t number) const {
  // At a spacing of 0.05 the front car stands at 1 and car 2 at 0.9.
  car.StopAt(1 - CarSpacing() * static_cast<float>(number));
}

float SplineGameShowPeople::RoundedSpeed(int laps, float seconds, int decimals) const {
  // Two laps of 100.4 in 30 seconds give 200 / 30, rounded to 7. One lap of 10 in 30 seconds would
  // round to 0, so the exact 0.33 is used.
  const double rounded = RoundHalfEven(laps * RoundHalfEven(LengthOfPath()) / seconds, decimals);
  return rounded > 0 ? static_cast<float>(rounded) : static_cast<float>(laps) * LengthOfPath() / seconds;
}

float SplineGameShowPeople::CaculateSpeed(float seconds) {
  return IsFirstRide() ? RoundedSpeed(1, seconds, 2) : RoundedSpeed(2, seconds);
}

void SplineGameShowPeople::Depart() {
  for (const Handle<TrainCar>& car : Cars()) car->Follower().autoFollow = true;
}

void SplineGameShowPeople::OnEndReached() {
  // This branch leaves `_countOfLap` alone, so the next ride still gets its two laps.
  if (IsFirstRide()) {
    Finish();
    TheStore().SetInt(kFirstTimePlayRoller, 1);
  } else if (_countOfLap++ % 2 == 0) {
    // The count starts at 1: the first arrival finds 1 and goes on, the second finds 2 and ends
    // the ride.
    Finish();
  }
}

void SplineGameShowPeople::Finish() {
  for (std::size_t i = 0; i < Cars().size(); ++i) LineUp(*Cars()[i], i);
  EndRide();
}

float SubWaterDino::CaculateSpeed(float seconds) {
  const float speed = RoundedSpeed(1, seconds);
  multiplier.Set(speed / kPaddlingSpeed);
  LogDebug("speed :{}", speed);
  return speed;
}

void SplinePingPongPathGame::SetUpCar(TrainCar& car, std::size_t number) {
  car.Follower().endReached.Subscribe(this, [this, number] { OnEndReached(number); });
}

Routine SplinePingPongPathGame::SendCarsOff() {
  // Worked out once, so a change of speed during the departures alters the distance between cars
  // but not the interval.
  const Seconds gap{kDepartureGap / Speed()};
  for (const Handle<TrainCar>& car : Cars()) {
    car->Follower().autoFollow = true;
    co_await gap;
  }
}

void SplinePingPongPathGame::OnEndReached(std::size_t number) {
  Cars()[number]->StopAt(0);
  // With 3 opened cars, number 2 ends the ride.
  if (number + 1 != OpenedCars()) return;
  // Must come before the cars are reset, or the routine could send off a closed car that is still
  // waiting its turn.
  _departures.Stop();
  for (const Handle<TrainCar>& car : Cars()) car->StopAt(0);
  EndRide();
}

}  // namespace cove
