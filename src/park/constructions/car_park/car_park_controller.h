#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "park/constructions/abstract_contruction.h"
#include "park/constructions/car_park/car_slot.h"
#include "park/constructions/node_data.h"

namespace cove {

class Car;
class CarParkModelManager;
class Guest;
class GuestManager;

/// Lets the cars in from their waiting line, onto a random place on the ground or else into the basement, whose places
/// are only a count. A car in the basement goes back to the pool; another comes out when its driver leaves.
class CarParkController final : public AbstractContruction {
 public:
  CarParkController() : AbstractContruction(ConstructionType::CAR_PARK) {}

  const SlotIDDataList* slotIdWatingLineData = nullptr;
  Line slotWaitingCarLine;
  CarParkLine ParkLine;
  /// Raised when a car is let in, and lowered when that has filled the car park. The barrier follows it.
  Reactive<bool> PropertyhasEmptySlot;

  // Places.
  bool HasEmptySlot() const override;
  /// Always a locked slot: parking places come from `GetEmptyCarSlotOnGround`.
  Slot* GetEmptySlotOnGround() override { return &_noSlot; }
  std::vector<CarSlot*> GetAllEmptySlot();
  /// A random free place; null when there is none.
  CarSlot* GetEmptyCarSlotOnGround();
  /// The last free place; null when there is none.
  CarSlot* GetFirstCarSlot();
  /// Free places in the basement.
  int BasementSlot() const { return _basementSlot; }
  static bool CheckConditionOfCarSlot(const CarSlot& slot) { return slot.IsFree(); }
  static void OpenCarSlot(CarSlot& slot) { slot.Open(); }
  void LockAllSlot();

  // Arriving.
  void GotoWaitingLine(Car& car);
  void SpawnGuestOnCar(Car& car) const;
  /// Lets in the car at the head of the waiting line.
  void MoveCarToCarParking();
  void GoToSlotOnGround(Car& car, CarSlot& randomEmptySlot);
  void GoToBasement(Car& car);
  void ReOrderWaitingCarLine() { ReOrderLine(slotWaitingCarLine); }
  void SendGuestToGuestManagerFromGround(Car& car) const;
  void SendGuestToGuestManagerFromBasement(Car& car) const;
  static void StarToCountParkingFee();

  // Leaving.
  /// Seats the driver, if one is given, and drives off; from a place on the ground it first reverses out.
  void CarGoAway(Car& car, const CarSlot* carSlot, Guest* guest);
  void SpawnCarFromBasementAndGoAway(Guest& guest);
  static void StopCountMoneyForParkingFee();
  static void CarStartBackwardEvent(Car& car);
  static void CarStopBackwardEvent(Car& car);
  static void ReturnPool(Object& gameObject);

  // Growing.
  void UpgradeParkingSpace(int numberIncrease);
  void OpenBasement();
  void UgradeBasement(int numberIncrease) { _basementSlot += numberIncrease; }
  void IncreaseBasementSpace() { UgradeBasement(1); }
  // These do nothing without a `CarParkModelManager`.
  void ShowFencesSlot() const;
  void DisableTreeAndRock() const;
  void DisableBasementRock() const;
  void ActiveRoofBasement() const;

  void Describe(Fields& fields) override;
  void Check(const ContentCheck& check) const override;

 private:
  void OnCreate() override;
  void OnFirstRun() override;
  void OnFrame() override;

  void CreateSlotFromData() override;
  void OpenSlotOnStart() override;
  void DisableTreeAndRockOnStart() const;
  Routine OpenGroundPlaces(int count);

  void OnParked(Car& car, CarSlot& slot) const;
  void OnInBasement(Car& car) const;
  void DriveAway(Car& car);

  std::vector<const SlotIDCarParckDataList*> _slotIdDataLists;
  const NodeIdData* _basementCarInNodeId = nullptr;
  const NodeIdData* _basementCarOutNodeId = nullptr;
  const NodeIdData* _goAwayNodeId = nullptr;

  Handle<GuestManager> _guestManager;
  Handle<CarParkModelManager> _carParkModelManager;
  Slot _noSlot;
  int _basementSlot = 0;
  /// An upgrade has opened it since the park was loaded.
  bool _isOpenedBasement = false;
  /// On the ground and in the basement.
  int _totalCurrentOpenedSpace = 0;
};

}  // namespace cove
