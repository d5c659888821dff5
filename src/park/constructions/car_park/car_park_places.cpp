// The places of `CarParkController`, and how they and the scenery follow the car park's level.
#include <algorithm>

#include "park/constructions/car_park/car_park_controller.h"
#include "park/constructions/car_park/car_park_model_manager.h"
#include "state/data/car_park_content.h"
#include "state/game_data_manager.h"
#include "state/util.h"

namespace cove {

namespace {

/// With this many places, one more group of trees and rocks is gone from the start.
constexpr int kPlacesThatClearScenery[] = {7, 13, 19};
constexpr int kMostPlacesWithoutRoof = 24;

constexpr Seconds kClearingTime{1.1};
constexpr Seconds kBetweenFences{0.1};
constexpr Seconds kRoofAfterRock{0.7};

}  // namespace

// Matches places by `nodeID`, so a node that is listed twice yields one place, with the backward
// node of its last entry. The lists' order becomes the order in which places open.
void CarParkController::CreateSlotFromData() {
  for (const SlotIDCarParckDataList* list : _slotIdDataLists) {
    for (const CarSlotID& place : list->carSlotIds) {
      const auto known = std::ranges::find(ParkLine.slots, place.nodeID, &CarSlot::nodeId);
      CarSlot& slot = known != ParkLine.slots.end() ? *known : ParkLine.slots.emplace_back();
      slot.nodeId = place.nodeID;
      slot.backwardNodeId = place.backwardNodeID;
    }
  }
}

void CarParkController::OpenSlotOnStart() {
  _totalCurrentOpenedSpace = GameDataManager::GetAmountCarSpacing();
  // The ground fills first and the basement takes the remainder. With 30 opened places and 24 on
  // the ground, `onGround` is 24 and `_basementSlot` 6; with 10 opened they are 10 and 0.
  const int onGround = std::min(_totalCurrentOpenedSpace, static_cast<int>(ParkLine.slots.size()));
  for (int i = 0; i < onGround; ++i) {
    OpenCarSlot(ParkLine.slots[i]);
    ShowFencesSlot();
  }
  ParkLine.currentAvailableSlot.Set(onGround);
  _basementSlot = _totalCurrentOpenedSpace - onGround;
  if (_basementSlot > 0) DisableBasementRock();
}

void CarParkController::DisableTreeAndRockOnStart() const {
  // Every threshold that is reached removes one group: 14 places pass 7 and 13 but not 19, so two
  // groups go.
  for (const int places : kPlacesThatClearScenery) {
    if (_totalCurrentOpenedSpace >= places) DisableTreeAndRock();
  }
  if (_totalCurrentOpenedSpace > kMostPlacesWithoutRoof) {
    DisableBasementRock();
    ActiveRoofBasement();
  }
}

bool CarParkController::HasEmptySlot() const {
  return _basementSlot > 0 || std::ranges::any_of(ParkLine.slots, CheckConditionOfCarSlot);
}

// The pointers lead into `ParkLine.slots`, a deque, so they survive places being added at its end.
std::vector<CarSlot*> CarParkController::GetAllEmptySlot() {
  std::vector<CarSlot*> free;
  for (CarSlot& slot : ParkLine.slots) {
    if (CheckConditionOfCarSlot(slot)) free.push_back(&slot);
  }
  return free;
}

CarSlot* CarParkController::GetEmptyCarSlotOnGround() {
  const std::vector<CarSlot*> free = GetAllEmptySlot();
  return free.empty() ? nullptr : Util::RandomElement(free);
}

CarSlot* CarParkController::GetFirstCarSlot() {
  const std::vector<CarSlot*> free = GetAllEmptySlot();
  return free.empty() ? nullptr : free.back();
}

void CarParkController::LockAllSlot() {
  for (CarSlot& slot : ParkLine.slots) slot.isLocked = slot.isReserved = true;
}

void CarParkController::UpgradeParkingSpace(int numberIncrease) {
  // The total grows before the test. With a ground limit of 24, an upgrade from 24 to 25 therefore
  // opens the basement, and the new place counts there at once, while places on the ground wait
  // for the routine.
  _totalCurrentOpenedSpace += numberIncrease;
  DisableTreeAndRock();
  const bool outgrowsGround = _totalCurrentOpenedSpace > GameDataManager::Instance->carParkContent->maxSpacingOnGround;
  if (outgrowsGround && !_isOpenedBasement) OpenBasement();
  if (_isOpenedBasement) {
    UgradeBasement(numberIncrease);
  } else {
    StartRoutine(this, OpenGroundPlaces(numberIncrease));
  }
}

Routine CarParkController::OpenGroundPlaces(int count) {
  co_await kClearingTime;
  for (int i = 0; i < count; ++i) {
    // The search starts over on each pass and relies on `Open` clearing `isLocked`. Once no place
    // is locked, the rest of the count opens nothing.
    const auto locked = std::ranges::find_if(ParkLine.slots, &CarSlot::isLocked);
    if (locked != ParkLine.slots.end()) OpenCarSlot(*locked);
  }
  // The places are already open here; their fences follow one at a time, 0.1 seconds apart.
  for (int i = 0; i < count; ++i) {
    co_await kBetweenFences;
    ShowFencesSlot();
  }
}

void CarParkController::OpenBasement() {
  // `UpgradeParkingSpace` tests this flag right after the call to decide where the new places go,
  // so it must not wait for the roof.
  _isOpenedBasement = true;
  DisableBasementRock();
  After(this, kRoofAfterRock, [this] { ActiveRoofBasement(); });
}

void CarParkController::ShowFencesSlot() const {
  if (_carParkModelManager) _carParkModelManager->ShowFencesSlot();
}

void CarParkController::DisableTreeAndRock() const {
  if (_carParkModelManager) _carParkModelManager->DisableTreeAndRock();
}

void CarParkController::DisableBasementRock() const {
  if (_carParkModelManager) _carParkModelManager->DisableBasementRock();
}

void CarParkController::ActiveRoofBasement() const {
  if (_carParkModelManager) _carParkModelManager->ActiveRoofBasement();
}

}  // namespace cove
