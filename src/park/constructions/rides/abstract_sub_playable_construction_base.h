#pragma once

#include <functional>
#include <vector>

#include "engine/core/routine.h"
#include "park/constructions/attractions/sub_construction_base.h"

namespace cove {

/// Marks a vehicle: a gondola, a balloon or a row of the cinema. Its seats are the `Seat`s below it.
class WheelCar final : public Component {};

/// The base of the ride models whose riders sit in `WheelCar`s. It opens the vehicles, seats the riders and follows
/// the speed boost; a model supplies what happens once all are seated.
class AbstractSubPlayableConstructionBase : public SubConstructionBase {
 public:
  Signal<> OnUpgradeSeatEvent;

  /// Runs one ride of `duration` seconds and calls back at its end. The ring may be null.
  void ExeLogic(float duration, Callback callback, GuestList tempGuestList, CooldownUI* cooldownUi);
  /// Opens one more vehicle, if there is one.
  void OnUpgradeSeat();
  /// Switches every vehicle off.
  void DiableWheelCar();
  static void FixRotation(Object& object) { object.SetLocalRotation(kNoRotation); }

  bool IsReady() const override { return !_seats.empty(); }
  void DetachChildren() override;

  void Describe(Fields& fields) override;
  void Check(const ContentCheck& check) const override;

 protected:
  /// An override calls this.
  void OnFirstRun() override;
  /// The ride itself, from the moment the last rider sits.
  virtual Routine Ride() = 0;
  /// `Duration` has changed with the speed boost.
  virtual void OnSpeedChanged() {}

  /// Lasts for one ride at whatever speeds hold meanwhile, and gives `show` the share that has passed in each frame.
  Routine RideTime(std::function<void(float)> show);
  /// Of a whole ride at the present speed.
  float Duration() const { return _duration; }
  std::size_t CarsWithRiders() const;

 private:
  void OnFrame() override;
  Phase FramePhase() const override { return Phase::Constraints; }

  void InstantiateSeat();
  bool OpenNextCar();
  void ChangeSpeed(bool isBoosted);
  Routine SeatAndRide();
  Routine PushGuestToTheWheelCar();

  std::vector<Handle<WheelCar>> _wheelCars;
  int _numberSeatPerCar = 4;
  /// Of the open vehicles, in their order.
  std::vector<Handle<Object>> _seats;
  /// The first so many riders are held in their seats.
  std::size_t _seated = 0;
  float _duration = 1;
};

}  // namespace cove
