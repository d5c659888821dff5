#pragma once

#include "park/constructions/node_data.h"
#include "park/movers/car.h"

namespace cove {

struct CarSlot;

/// Greets a returning player with a few parked cars, whose guests are already in the park.
class InitGuestAndCar final : public Component {
 public:
  void Spawn();
  static void ReservedCarSlot(CarSlot& carSlot, Car& car);
  void SpawnCar() {}

  void Describe(Fields& fields) override;
  void Check(const ContentCheck& check) const override;

 private:
  void OnFirstRun() override;
  void Park(CarSlot& place, int guestCount);
  void SeedGuests(CarSlot& place, int guestCount) const;

  /// How many of a hundred places are taken.
  int _percentage = 20;
  /// Where the guests may appear.
  const SlotIDDataList* _slotIdRandomNode = nullptr;
};

}  // namespace cove
