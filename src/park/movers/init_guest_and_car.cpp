/*
 * Fills part of the car park shortly after loading, once the tutorial is done, and a second after
 * each car places its guests on the footpaths. These guests skip the entrance and go straight to
 * GuestManager for a plan of attractions, and the driver later finds the way back through the
 * car's place.
 */
#include "park/movers/init_guest_and_car.h"

#include <algorithm>

#include "park/constructions/car_park/car_park_controller.h"
#include "park/constructions/footpath_check.h"
#include "park/graph/graph_markers.h"
#include "park/movers/car_animations.h"
#include "park/movers/guest_manager.h"
#include "state/game_data_manager.h"
#include "state/util.h"

namespace cove {

namespace {

constexpr Seconds kCarsAfter{1};
constexpr Seconds kGuestsAfterCars{1};
constexpr int kMostPlacesCounted = 24;

}  // namespace

void InitGuestAndCar::Describe(Fields& fields) {
  fields("percentage", _percentage);
  fields.Required("slotIdRandomNode", _slotIdRandomNode);
}

void InitGuestAndCar::Check(const ContentCheck& check) const {
  FootpathCheck(check).ExpectStops(_slotIdRandomNode->slotDataList);
}

void InitGuestAndCar::OnFirstRun() {
  if (GameDataManager::isTutorialShowed) After(this, kCarsAfter, [this] { Spawn(); });
}

void InitGuestAndCar::Spawn() {
  const int places = GameDataManager::GetAmountCarSpacing();
  const int counted = std::min(places, kMostPlacesCounted);
  // With 30 places at 20 percent, 24 are counted and 480 / 100 gives 4 cars. The guests are
  // reckoned from all 30: 4 * 30 * 20 / 300 is 8, so 2 for each car. Below 5 places the division
  // gives 0 and nothing is spawned.
  const int cars = counted * _percentage / 100;
  if (cars == 0) return;
  // A car without a driver would hold its place for good.
  const int guestsPerCar = std::max(4 * places * _percentage / 300 / cars, 1);

  std::vector<CarSlot*> candidates = FindByType<CarParkController>()->GetAllEmptySlot();
  // Cut before the shuffle, so cars stand only among the first empty places of the list, in random
  // order.
  if (std::ssize(candidates) > counted) candidates.resize(counted);
  Util::Shuffle(candidates);
  for (int i = 0; i < cars && i < std::ssize(candidates); ++i) Park(*candidates[i], guestsPerCar);
}

void InitGuestAndCar::Park(CarSlot& place, int guestCount) {
  const PathNode& node = FindGraph<CarPath>()->nodes[place.nodeId];
  Car* car = Car::Spawn(node.position, node.Quaternion);
  if (car == nullptr) return;
  if (auto* shed = car->GetObject().GetInChildren<CarAnimationBase>()) shed->DoAnimation();
  CarParkController::StarToCountParkingFee();
  if (CarShakeAnimation* shake = car->ShakeAnimation()) shake->PauseShakeAnim();
  // Taken at once, although the guests come a second later, so the place is not left open in
  // between.
  ReservedCarSlot(place, *car);
  After(this, kGuestsAfterCars, [this, place = Handle(&place), guestCount] { SeedGuests(*place, guestCount); });
}

void InitGuestAndCar::ReservedCarSlot(CarSlot& carSlot, Car& car) { carSlot.Occupy(car); }

void InitGuestAndCar::SeedGuests(CarSlot& place, int guestCount) const {
  const WaypointGraph& footpaths = *FindGraph<GuestPath>();
  for (int i = 0; i < guestCount; ++i) {
    Guest* guest = Guest::Spawn(footpaths.GetNodePositon(Util::RandomElement(_slotIdRandomNode->slotDataList)));
    if (guest == nullptr) return;
    // Set before the plan is made, because an empty plan sends the guest home at once and GoAway
    // must already know the driver and the place.
    if (i == 0) guest->Info = {.IsDriver = true, .CarSlot = &place};
    GuestManager::Instance->GetListPlayableConstruction(*guest);
  }
}

}  // namespace cove
