/*
 * Builds a train of cars on a spline path and runs its rides. All cars are created on the first
 * run, but only opened ones add their seats to `_seats`. A ride seats its guests one after
 * another, sets the speed, starts the ring and then departs. The speed is worked out again
 * whenever the park's speed boost changes.
 */
#include "park/constructions/rides/abstract_spline.h"

#include "engine/motion/spline_follower.h"
#include "park/constructions/attractions/abstract_playable_construction.h"
#include "park/constructions/rides/train_cars.h"
#include "presentation/effects/effect_manager.h"
#include "state/common.h"

namespace cove {

void AbstractSpline::Describe(Fields& fields) {
  fields("splineComputer", _splineComputer);
  fields.Required("trainCarPrefab", _trainCarPrefab);
  fields("leadingCarPrefabs", _leadingCarPrefabs);
  fields("offSetTrainCar", _offSetTrainCar);
  fields("seatPerTrainCar", _seatPerTrainCar);
  fields.Expect(_seatPerTrainCar > 0, "a car needs seats");
}

void AbstractSpline::Check(const ContentCheck& check) const {
  check.Expect(_splineComputer || GetObject().GetInChildren<SplinePath>() != nullptr, "a train needs a SplinePath");
}

float AbstractSpline::LengthOfPath() const { return _splineComputer->Length(); }

void AbstractSpline::OnCreate() {
  if (!_splineComputer) _splineComputer = GetObject().GetInChildren<SplinePath>();
  Common::IsBoostSpeedGameInPark.Subscribe(this, [this](bool isBoosted) {
    // Subscribing also calls back at once, before the first run has created any cars, and there is
    // no speed to set yet.
    if (_trainCars.empty()) return;
    UpdateSpeed();
    RetimeRing(isBoosted);
  });
}

void AbstractSpline::OnFirstRun() {
  const AbstractPlayableConstruction* attraction = Attraction();
  if (attraction == nullptr) return;
  for (int i = 0; i < attraction->GetTotalTrainCar(); ++i) CreateCar();
  // Only full cars count: 10 opened seats at 4 per car open 2 cars.
  for (int i = 0; i < attraction->GetOpenedSeat() / _seatPerTrainCar; ++i) UpGradeSeat();
}

void AbstractSpline::CreateCar() {
  const std::size_t number = _trainCars.size();
  // The leading prefabs serve the first cars in order and the common one the rest. With one
  // leading prefab, car 0 uses it and cars 1 and up use `_trainCarPrefab`.
  const Prefab prefab = number < _leadingCarPrefabs.size() ? _leadingCarPrefabs[number] : _trainCarPrefab;
  Object& object = Instantiate(prefab, &GetObject());
  object.SetActive(true);
  TrainCar& car = *_trainCars.emplace_back(object.Get<TrainCar>());
  car.Follower().wrapMode = WrapMode::Loop;
  car.Follower().SetPath(_splineComputer);
  SetUpCar(car, number);
}

void AbstractSpline::UpGradeSeat() {
  // `_openedCars` is both the count of opened cars and the index of the next one, so at the end of
  // the train there is nothing left to open.
  if (_openedCars == _trainCars.size()) return;
  TrainCar& car = *_trainCars[_openedCars++];
  car.Open();
  _seats.insert(_seats.end(), car.Seats().begin(), car.Seats().end());
}

void AbstractSpline::UpdateSpeed() {
  _speed = CaculateSpeed(Attraction()->GetTimeOfPlay());
  for (const Handle<TrainCar>& car : _trainCars) car->Follower().speed = _speed;
}

void AbstractSpline::StartMove(Callback callback, GuestList riders, float duration, CooldownUI* ring) {
  // The ride has to begin first, as the routine reads its guests and ring through `Riders()` and
  // `Ring()`.
  BeginRide(std::move(riders), std::move(callback), ring);
  StartRoutine(this, SeatAndDepart(duration));
}

Routine AbstractSpline::SeatAndDepart(float duration) {
  // Guest i gets seat i, and the shorter list sets the limit: 5 riders and 4 seats fill 4 seats. A
  // null rider leaves its seat empty but still takes up its interval.
  for (std::size_t i = 0; i < std::min(Riders().size(), _seats.size()); ++i) {
    if (Guest* rider = Riders()[i]) {
      if (EffectManager::Instance) EffectManager::Instance->ShowTakeGuestFx(rider->EffectPosition());
      rider->SitOn(*_seats[i]);
    }
    co_await kSeatingInterval;
  }
  // Set after seating, so a change of the play time during boarding still counts for this ride.
  UpdateSpeed();
  if (Ring() != nullptr) Ring()->ActivateAndCoolDown(1, duration);
  Depart();
}

void AbstractSpline::DetachChildren() {
  for (const Handle<TrainCar>& car : _trainCars) car->DetachChildren();
}

void AbstractSpline::MoveGuestFarAway() {
  SubConstructionBase::MoveGuestFarAway();
  for (const Handle<TrainCar>& car : _trainCars) {
    car->Follower().autoFollow = false;
    car->ScaleDown();
  }
}

}  // namespace cove
