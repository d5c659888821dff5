#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "park/movers/guest.h"
#include "park/movers/seat.h"

namespace cove {

class CarShakeAnimation;

/// Holds a car's guests on its seats.
class CarSeatingController final : public Component {
 public:
  /// One or two guests take the seats for two, three the seats for three.
  void PushGuestOnCar(GuestList guests);
  /// Seats the driver alone.
  void PushGuestOnCarWhenGoAway(Guest& guest);
  /// The guests stay where they are, but no longer move with the car.
  void DetachChildren() const;
  void ReleaseGuest(const Callback& callback = {}) const;
  /// The driver comes first.
  const GuestList& GetListGuest() const { return _guests; }
  void ClearList() { _guests.clear(); }

  void Describe(Fields& fields) override;

 private:
  std::vector<Handle<Seat>> _seatWithTwoPerson;
  std::vector<Handle<Seat>> _seatWithThreePerson;
  GuestList _guests;
};

/// A mover on the road. A car's backward pivot is one too, without seats. Messages carry a car as a `Car*`.
class Car final : public AbstractMovingObject {
 public:
  /// Takes a random car from the pool; null when there is none.
  static Car* Spawn(Vec3 position, Quat rotation = kNoRotation);

  CarSeatingController* SeatingController() const { return _seatingController; }
  CarShakeAnimation* ShakeAnimation() const;

  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDisable() override;

  /// The one on the same object, unless set.
  Handle<CarSeatingController> _seatingController;
};

/// Keeps the top speed of the car beside it at the economy's.
class CarSpeedController final : public Component {
 public:
  void SetCarSpeed() const;

 private:
  void OnCreate() override;
};

struct NumberPersonPerCar final : Asset {
  int number = 0;

  void Describe(Fields& fields) override { fields("number", number); }
};

}  // namespace cove
