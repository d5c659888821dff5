/*
 * Seats guests in cars, takes cars from the pool and keeps their speed in step with the economy. A
 * `Car` gets its movement from `AbstractMovingObject` and looks up its road graph when it is
 * created. `CarSpeedController` writes the top speed, which is read again in each step, so a
 * change also reaches a car that is already driving.
 */
#include "park/movers/car.h"

#include "engine/core/log.h"
#include "engine/core/message_bus.h"
#include "engine/pool/object_pool.h"
#include "park/graph/graph_markers.h"
#include "park/movers/car_animations.h"
#include "state/const_string.h"
#include "state/economy_manager.h"

namespace cove {

void CarSeatingController::Describe(Fields& fields) {
  fields.Required("seatWithTwoPerson", _seatWithTwoPerson);
  fields.Required("seatWithThreePerson", _seatWithThreePerson);
  // `PushGuestOnCar` indexes the seats by guest without a check of its own, and relies on these
  // minimums.
  fields.Expect(_seatWithTwoPerson.size() >= 2, "seatWithTwoPerson needs two seats");
  fields.Expect(_seatWithThreePerson.size() >= 3, "seatWithThreePerson needs three seats");
}

void CarSeatingController::PushGuestOnCar(GuestList guests) {
  _guests = std::move(guests);
  // A larger group is kept in the list but gets no seats.
  if (_guests.size() > 3) return;
  const auto& seats = _guests.size() == 3 ? _seatWithThreePerson : _seatWithTwoPerson;
  for (std::size_t i = 0; i < _guests.size(); ++i) _guests[i]->SitOn(seats[i]->GetObject());
}

void CarSeatingController::PushGuestOnCarWhenGoAway(Guest& guest) {
  // This replaces the whole list, so `GetListGuest` returns just the driver from here on.
  _guests = {&guest};
  guest.SitOn(_seatWithThreePerson.front()->GetObject());
}

void CarSeatingController::DetachChildren() const {
  for (const auto* seats : {&_seatWithThreePerson, &_seatWithTwoPerson}) {
    for (const Handle<Seat>& seat : *seats) seat->GetObject().DetachChildren();
  }
}

void CarSeatingController::ReleaseGuest(const Callback& callback) const {
  DetachChildren();
  if (callback) callback();
}

Car* Car::Spawn(Vec3 position, Quat rotation) {
  const Object* object = ObjectPool::GetRandomPoolObject(ConstString::Car, position, rotation);
  return object != nullptr ? object->Get<Car>() : nullptr;
}

void Car::Describe(Fields& fields) {
  AbstractMovingObject::Describe(fields);
  // The default is set before the field is described, so that an authored value can replace it.
  _seatingController = Get<CarSeatingController>();
  fields("seatingController", _seatingController);
}

void Car::OnCreate() {
  SetGraph(FindGraph<CarPath>());
  if (Graph() == nullptr) LogError("Car Path = null");
}

void Car::OnDisable() {
  // Cars come from a pool and may be used again. Stopping drops the orders and makes the answers
  // to earlier path requests count for nothing.
  if (!IsDoomed()) StopWalking();
}

CarShakeAnimation* Car::ShakeAnimation() const { return Get<CarShakeAnimation>(); }

void CarSpeedController::OnCreate() {
  Bus().Listen(ConstString::EventChangeSpeedMove, this, [this] { SetCarSpeed(); }, Takes::Now);
  // The message tells of later changes only, so the present speed is fetched here.
  SetCarSpeed();
}

void CarSpeedController::SetCarSpeed() const {
  if (auto* car = Get<Car>()) car->SetSpeed(EconomyManager::GetSpeedMove(false));
}

}  // namespace cove
