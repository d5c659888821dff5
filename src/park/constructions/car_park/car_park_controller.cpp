// The way of a car through the car park. Its places and their growth are in car_park_places.cpp.
#include "park/constructions/car_park/car_park_controller.h"

#include "engine/pool/object_pool.h"
#include "park/constructions/car_park/car_park_model_manager.h"
#include "park/constructions/footpath_check.h"
#include "park/graph/graph_markers.h"
#include "park/movers/car_animations.h"
#include "park/movers/guest_manager.h"
#include "state/messages.h"

namespace cove {

namespace {

constexpr Seconds kBarrierStaysUp{2};

// The first guest on the car's list counts as its driver; null for an empty car.
Guest* DriverOf(const Car& car) {
  const GuestList& guests = car.SeatingController()->GetListGuest();
  return guests.empty() ? nullptr : guests.front().Get();
}

}  // namespace

void CarParkController::Describe(Fields& fields) {
  AbstractContruction::Describe(fields);
  fields.Required("slotIdWatingLineData", slotIdWatingLineData);
  fields.Required("slotIdDataLists", _slotIdDataLists);
  fields.Required("basementCarInNodeId", _basementCarInNodeId);
  fields.Required("basementCarOutNodeId", _basementCarOutNodeId);
  fields.Required("goAwayNodeId", _goAwayNodeId);
}

// Checks that each leg a car may drive has a route, and that guests can get out near each parking
// place. The waiting line needs at least one node, since its front is the start of every way to a
// place.
void CarParkController::Check(const ContentCheck& check) const {
  const GraphCheck road = GraphCheck::Of<CarPath>(check);
  const FootpathCheck footpaths(check);
  const std::vector<int>& waiting = slotIdWatingLineData->slotDataList;
  // Cars move up towards index 0, so nodes 7, 8, 9 need the routes 8 to 7 and 9 to 8.
  for (std::size_t i = 1; i < waiting.size(); ++i) road.ExpectRoute(waiting[i], waiting[i - 1]);

  const auto expectParking = [&](int node) {
    road.ExpectRoute(waiting.front(), node);
    footpaths.ExpectStopNear(road.Nodes()[node].position);
  };
  for (const SlotIDCarParckDataList* list : _slotIdDataLists) {
    for (const CarSlotID& place : list->carSlotIds) {
      expectParking(place.nodeID);
      road.ExpectRoute(place.nodeID, place.backwardNodeID);
      road.ExpectRoute(place.backwardNodeID, _goAwayNodeId->number);
    }
  }
  expectParking(_basementCarInNodeId->number);
  // No footpath is needed here, as a car leaving the basement appears at this node with its guest
  // on board.
  road.ExpectRoute(_basementCarOutNodeId->number, _goAwayNodeId->number);
}

void CarParkController::OnCreate() {
  _guestManager = FindByType<GuestManager>();
  _carParkModelManager = FindByType<CarParkModelManager>();
  slotWaitingCarLine.Lay(*slotIdWatingLineData);
  for (Slot& slot : slotWaitingCarLine.slots) OpenSlot(slot);
  // Counts the free waiting slots. All are open and empty now; GotoWaitingLine takes one off for
  // each car it sends.
  slotWaitingCarLine.currentAvailableSlot.Set(slotWaitingCarLine.SlotCount());
}

void CarParkController::OnFirstRun() {
  CreateSlotFromData();
  OpenSlotOnStart();
  DisableTreeAndRockOnStart();
}

void CarParkController::GotoWaitingLine(Car& car) {
  // The guests are put in at the end of the frame. The delay belongs to the car and the callback
  // is also tied to the car park.
  After(&car, EndOfFrame(), Owned(this, [this, &car] { SpawnGuestOnCar(car); }));
  if (Slot* slot = slotWaitingCarLine.FirstFreeSlot()) {
    SendToSlot(car, *slot);
    AddTo(slotWaitingCarLine.currentAvailableSlot, -1);
  }
}

void CarParkController::SpawnGuestOnCar(Car& car) const { _guestManager->SpawnGuestOnCar(car); }

void CarParkController::OnFrame() {
  // At most one car is let in per frame, and only once the car at the front has come to a stand in
  // its slot and there is a place for it.
  if (!slotWaitingCarLine.slots.front().isObjectInNode || !HasEmptySlot()) return;
  MoveCarToCarParking();
  // Comes after the move, which has emptied the front slot, so that the cars behind can close up.
  ReOrderWaitingCarLine();
  // Set even if this car took the last place, so that it can still pass the barrier. Two seconds
  // later it falls back to false, unless a place is free by then.
  PropertyhasEmptySlot.Set(true);
  After(this, kBarrierStaysUp, [this] {
    if (!HasEmptySlot()) PropertyhasEmptySlot.Set(false);
  });
}

void CarParkController::MoveCarToCarParking() {
  auto* car = dynamic_cast<Car*>(slotWaitingCarLine.slots.front().movingObject.Get());
  if (car == nullptr) return;
  // Places on the ground go first; the basement is used only when none of them is free.
  if (CarSlot* slot = GetEmptyCarSlotOnGround()) {
    GoToSlotOnGround(*car, *slot);
  } else if (_basementSlot > 0) {
    GoToBasement(*car);
  }
}

void CarParkController::GoToSlotOnGround(Car& car, CarSlot& randomEmptySlot) {
  car.GotoPoint(randomEmptySlot.nodeId, this, [this, &car, &randomEmptySlot] { OnParked(car, randomEmptySlot); });
  // The place is taken when the car sets off, not when it arrives, or the next car could be sent
  // to the same one. The callback holds a reference to the slot, so the slot must stay where it is
  // in memory until the car has parked.
  randomEmptySlot.Occupy(car);
  CleanSlot(slotWaitingCarLine.slots.front());
}

void CarParkController::OnParked(Car& car, CarSlot& slot) const {
  StarToCountParkingFee();
  if (CarShakeAnimation* shake = car.ShakeAnimation()) shake->PauseShakeAnim();
  if (Guest* driver = DriverOf(car)) {
    driver->Info.IsFromBasement = false;
    // The driver remembers the place, and this pointer too needs the slot to stay put.
    driver->Info.CarSlot = &slot;
  }
  SendGuestToGuestManagerFromGround(car);
}

void CarParkController::GoToBasement(Car& car) {
  car.GotoPoint(_basementCarInNodeId->number, this, [this, &car] { OnInBasement(car); });
  // Counted down at departure, so cars still on their way are included: with one space left, the
  // next car already finds 0.
  --_basementSlot;
  CleanSlot(slotWaitingCarLine.slots.front());
}

// The car itself does not stay in the basement. Its guests are handed over and it goes back to the
// pool, so a new car is spawned when they leave. The list is cleared first, or the pooled car
// would still hold its old guests at its next use.
void CarParkController::OnInBasement(Car& car) const {
  StarToCountParkingFee();
  if (Guest* driver = DriverOf(car)) driver->Info.IsFromBasement = true;
  SendGuestToGuestManagerFromBasement(car);
  car.SeatingController()->ClearList();
  ReturnPool(car.GetObject());
}

void CarParkController::SendGuestToGuestManagerFromGround(Car& car) const {
  car.SeatingController()->DetachChildren();
  _guestManager->TakeDownGuestFromCar(car.SeatingController()->GetListGuest(), &car);
}

void CarParkController::SendGuestToGuestManagerFromBasement(Car& car) const {
  const GuestList& guests = car.SeatingController()->GetListGuest();
  // The car vanishes, so those who wait for their turn must not be left sitting on nothing.
  for (const Handle<Guest>& guest : guests) guest->StandUp();
  _guestManager->TakeDownGuestFromCar(guests, nullptr);
}

// Sends a car off with its guest, if there is one. A car with a place on the ground first backs
// out to that place's backward node and then drives away; one without a place, as from the
// basement, drives straight off.
void CarParkController::CarGoAway(Car& car, const CarSlot* carSlot, Guest* guest) {
  if (guest != nullptr) car.SeatingController()->PushGuestOnCarWhenGoAway(*guest);
  auto* pivots = car.GetObject().GetInChildren<CarBackWardController>();
  if (carSlot != nullptr && pivots != nullptr) {
    pivots->ChangeToBackwardParent();
    CarStartBackwardEvent(car);
    // The Car on the backward parent does the reversing, not the car itself. The forward parent
    // must be restored before DriveAway, which steers the car itself again.
    pivots->CarBackwardParent().Get<Car>()->GotoPoint(carSlot->backwardNodeId, this, [this, &car, pivots] {
      pivots->ChangeToForwardParent();
      CarStopBackwardEvent(car);
      DriveAway(car);
    });
  } else {
    DriveAway(car);
  }
  // Stands outside the callbacks, so the fee stops counting when the car is told to leave and not
  // when it is gone.
  StopCountMoneyForParkingFee();
}

void CarParkController::DriveAway(Car& car) {
  car.GotoPoint(_goAwayNodeId->number, this, [&car] {
    car.SeatingController()->DetachChildren();
    // The driver is looked up before the list is cleared, since DriverOf reads that list, and
    // after the guests have been detached from the car that is about to be pooled.
    if (Guest* driver = DriverOf(car)) GuestManager::ReturnPool(*driver);
    car.SeatingController()->ClearList();
    ReturnPool(car.GetObject());
  });
}

void CarParkController::SpawnCarFromBasementAndGoAway(Guest& guest) {
  const PathNode& exit = FindGraph<CarPath>()->nodes[_basementCarOutNodeId->number];
  if (Car* car = Car::Spawn(exit.position, exit.Quaternion)) {
    CarGoAway(*car, nullptr, &guest);
  } else {
    // Without a car the guest goes straight back to the pool. CarGoAway, which would have sent
    // CarOut, is not reached, so it is sent here; either way it goes out once.
    GuestManager::ReturnPool(guest);
    StopCountMoneyForParkingFee();
  }
  // Runs in both cases, since the guest has left the basement with or without a car.
  IncreaseBasementSpace();
}

void CarParkController::StarToCountParkingFee() { Bus().Send(ConstString::CarIn); }

void CarParkController::StopCountMoneyForParkingFee() { Bus().Send(ConstString::CarOut); }

void CarParkController::CarStartBackwardEvent(Car& car) { Bus().Send(MessageName::kCarStartBackward, &car); }

void CarParkController::CarStopBackwardEvent(Car& car) { Bus().Send(MessageName::kCarStopBackward, &car); }

void CarParkController::ReturnPool(Object& gameObject) { ObjectPool::Return(gameObject); }

}  // namespace cove
