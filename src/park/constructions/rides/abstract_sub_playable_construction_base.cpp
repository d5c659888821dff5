/*
 * Takes a ride through three stages: the riders are seated one by one, the model's `Ride` plays,
 * and the ride is ended. Vehicles open in list order and add their seats to `_seats`, where a
 * seat's index is also the index of its rider, so `_seated` alone tells which pairs belong
 * together. A change of the speed boost replaces `_duration` even in mid-ride, and whatever is
 * timed by `RideTime` adapts from the next frame.
 */
#include "park/constructions/rides/abstract_sub_playable_construction_base.h"

#include "engine/core/clock.h"
#include "park/constructions/attractions/abstract_playable_construction.h"
#include "park/movers/seat.h"
#include "presentation/effects/effect_manager.h"
#include "presentation/effects/position_constrain.h"
#include "state/common.h"

namespace cove {

void AbstractSubPlayableConstructionBase::Describe(Fields& fields) {
  fields("wheelCars", _wheelCars);
  fields("numberSeatPerCar", _numberSeatPerCar);
}

void AbstractSubPlayableConstructionBase::Check(const ContentCheck& check) const {
  check.Expect(_numberSeatPerCar > 0 && !_wheelCars.empty(), "a ride needs vehicles with seats");
  for (const Handle<WheelCar>& car : _wheelCars) {
    // The count must match exactly because `OpenNextCar` works out the next vehicle from the
    // number of seats collected so far.
    check.Expect(std::ssize(car->GetObject().GetAllInChildren<Seat>()) == _numberSeatPerCar,
                 "every vehicle must hold numberSeatPerCar seats");
  }
}

void AbstractSubPlayableConstructionBase::OnFirstRun() {
  // Without an attraction the model opens no vehicle here and does not follow the boost.
  if (Attraction() == nullptr) return;
  Common::IsBoostSpeedGameInPark.Subscribe(this, [this](bool isBoosted) { ChangeSpeed(isBoosted); });
  After(this, EndOfFrame{}, [this] { InstantiateSeat(); });
}

void AbstractSubPlayableConstructionBase::InstantiateSeat() {
  const int seats = Attraction()->GetOpenedSeat();
  // Only whole vehicles open. With 4 seats each and 10 opened seats the loop stops at 8, since 8 +
  // 4 is more than 10.
  while (std::ssize(_seats) + _numberSeatPerCar <= seats) {
    if (!OpenNextCar()) return;
  }
}

bool AbstractSubPlayableConstructionBase::OpenNextCar() {
  // With 4 seats per vehicle and 8 collected, 8 / 4 = 2 picks the third vehicle.
  const std::size_t next = _seats.size() / static_cast<std::size_t>(_numberSeatPerCar);
  if (next >= _wheelCars.size()) return false;
  Object& car = _wheelCars[next]->GetObject();
  car.SetActive(true);
  for (const Seat* seat : car.GetAllInChildren<Seat>()) _seats.emplace_back(&seat->GetObject());
  return true;
}

void AbstractSubPlayableConstructionBase::OnUpgradeSeat() {
  OpenNextCar();
  // Sent even when no vehicle was left to open.
  OnUpgradeSeatEvent.Emit();
}

void AbstractSubPlayableConstructionBase::DiableWheelCar() {
  // Comes before the seats are cleared, because `OnFrame` looks up a seat for each of the first
  // `_seated` riders.
  DetachChildren();
  _seats.clear();
  for (const Handle<WheelCar>& car : _wheelCars) car->GetObject().SetActive(false);
}

std::size_t AbstractSubPlayableConstructionBase::CarsWithRiders() const {
  const auto perCar = static_cast<std::size_t>(_numberSeatPerCar);
  // Rounds up, so 5 riders at 4 per vehicle make (5 + 3) / 4 = 2 vehicles, and no riders make 0.
  return (_seated + perCar - 1) / perCar;
}

void AbstractSubPlayableConstructionBase::ExeLogic(float duration, Callback callback, GuestList tempGuestList,
                                                   CooldownUI* cooldownUi) {
  BeginRide(std::move(tempGuestList), std::move(callback), cooldownUi);
  // Set before `OnSpeedChanged`, where a model may derive its speeds from `Duration()`.
  _duration = duration;
  OnSpeedChanged();
  StartRoutine(this, SeatAndRide());
}

Routine AbstractSubPlayableConstructionBase::SeatAndRide() {
  co_await PushGuestToTheWheelCar();
  // The ring starts after the seating, so it counts the ride alone.
  if (Ring() != nullptr) Ring()->ActivateAndCoolDown(1, _duration);
  co_await Ride();
  EndRide();
}

Routine AbstractSubPlayableConstructionBase::PushGuestToTheWheelCar() {
  // Riders beyond the open seats stay unseated. A null rider still uses up a seat and an interval,
  // which keeps the indices of riders and seats in step.
  while (_seated < std::min(Riders().size(), _seats.size())) {
    if (Guest* rider = Riders()[_seated]) {
      Object& seat = *_seats[_seated];
      if (EffectManager::Instance) EffectManager::Instance->ShowTakeGuestFx(rider->Position());
      rider->SitDown();
      rider->GetObject().SetPositionAndRotation(seat.Position(), seat.Rotation());
      if (const auto* hold = rider->Get<PositionConstrain>()) hold->SetSource(seat, Vec3(0));
    }
    ++_seated;
    co_await kSeatingInterval;
  }
}

// The constraint only carries a rider, who must also turn with the seat.
void AbstractSubPlayableConstructionBase::OnFrame() {
  for (std::size_t i = 0; i < _seated; ++i) {
    if (Guest* rider = Riders()[i]) rider->GetObject().SetRotation(_seats[i]->Rotation());
  }
}

void AbstractSubPlayableConstructionBase::DetachChildren() {
  // Stops `OnFrame` from turning the riders. Nothing else resets the count, so this must have run
  // before the next ride seats anyone.
  _seated = 0;
  for (const Handle<Guest>& rider : Riders()) {
    if (const auto* hold = rider ? rider->Get<PositionConstrain>() : nullptr) hold->RemoveTargetPositionConstraint();
  }
}

Routine AbstractSubPlayableConstructionBase::RideTime(std::function<void(float)> show) {
  for (float share = 0; share < 1;) {
    co_await NextFrame{};
    // Adding up shares instead of seconds lets the duration change on the way: if 20 seconds
    // become 10 at the halfway point, the remaining half takes 5. The cap makes the last share
    // exactly 1.
    share = std::min(1.0F, share + Time().Delta() / _duration);
    show(share);
  }
}

void AbstractSubPlayableConstructionBase::ChangeSpeed(bool isBoosted) {
  _duration = Attraction()->GetTimeOfPlay();
  OnSpeedChanged();
  RetimeRing(isBoosted);
}

}  // namespace cove
