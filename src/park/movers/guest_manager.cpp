/*
 * Runs a visit as a chain of walks in which each arrival callback picks the next step. Passengers
 * are let out one by one, ask for a place in the booth line, then work through a plan of
 * attractions kept in their Info, strolling while all are full. The visit ends when the plan is
 * empty or a stroll ends with no room anywhere. On the way home a driver goes to the car, and the
 * others walk to the exit node and return to the pool.
 */
#include "park/movers/guest_manager.h"

#include <algorithm>

#include "engine/pool/object_pool.h"
#include "park/constructions/attractions/abstract_playable_construction.h"
#include "park/constructions/attractions/playable_contruction_manager.h"
#include "park/constructions/car_park/car_park_controller.h"
#include "park/constructions/entrance/ticket_entrance.h"
#include "park/constructions/footpath_check.h"
#include "park/constructions/stops/additional_construction_manager.h"
#include "park/constructions/stops/food_construction.h"
#include "park/graph/graph_markers.h"
#include "park/movers/car.h"
#include "park/movers/car_animations.h"
#include "park/movers/guest_manager_bubble_text.h"
#include "state/economy_manager.h"
#include "state/messages.h"
#include "state/util.h"

namespace cove {

namespace {

constexpr Seconds kBetweenPassengers{1};
constexpr Seconds kWanderRest{1};

}  // namespace

void GuestManager::Describe(Fields& fields) {
  fields.Required("goAwayNode", _goAwayNode);
  fields.Required("basementGuestInNode", _basementGuestInNode);
  fields.Required("randomMoveNodes", _randomMoveNodes);
  fields("numberOfNodeToRandomMove", _numberOfNodeToRandomMove);
  fields("graphGuestPath", _graphGuestPath);
  // PickNumberOfRandomFromAList cuts a copy of this list to size; a shorter list would be padded
  // with node 0.
  fields.Expect(
      _numberOfNodeToRandomMove > 0 && std::ssize(_randomMoveNodes->slotDataList) >= _numberOfNodeToRandomMove,
      "randomMoveNodes must hold numberOfNodeToRandomMove nodes or more, and that must be above 0");
}

void GuestManager::Check(const ContentCheck& check) const {
  check.Expect(Get<GuestManagerBubbleText>() != nullptr, "this needs a GuestManagerBubbleText beside it");
  const FootpathCheck footpaths(check);
  footpaths.ExpectGoal(_goAwayNode->number);
  footpaths.ExpectGoal(_basementGuestInNode->number);
  footpaths.ExpectStops(_randomMoveNodes->slotDataList);
}

void GuestManager::OnCreate() {
  if (!Instance) Instance = this;
  _ticketEntrance = FindByType<TicketEntrance>();
  _carParkController = FindByType<CarParkController>();
  _playableContructionManager = FindByType<PlayableContructionManager>();
  _additionalConstructionManager = FindByType<AdditionalConstructionManager>();
  _guestManagerBubbleText = Get<GuestManagerBubbleText>();
  _graphCarPath = FindGraph<CarPath>();
  if (!_graphGuestPath) _graphGuestPath = FindGraph<GuestPath>();
}

void GuestManager::SpawnGuestOnCar(Car& car) {
  if (CarSeatingController* seating = car.SeatingController()) seating->PushGuestOnCar(GetListGuestSpawned());
}

int GuestManager::GetGuestPerCar() { return EconomyManager::GetAmountUserInCar(); }

GuestList GuestManager::GetListGuestSpawned() {
  GuestList party;
  for (int left = GetGuestPerCar(); left > 0; --left) {
    Guest* guest = Guest::Spawn(Vec3(0));
    if (guest == nullptr) continue;
    // The first guest the pool really yields drives. If four are asked for and the first try gives
    // null, the second try brings the driver and the party has three.
    guest->Info.IsDriver = party.empty();
    party.emplace_back(guest);
    guests.emplace_back(guest);
  }
  return party;
}

void GuestManager::TakeDownGuestFromCar(GuestList passengers, Car* car) {
  StartRoutine(this, LetOut(std::move(passengers), car));
}

// Both arguments are held by value because the routine lives on across its waits, and the car is
// tested again at the end since it may be gone by then. The wait follows the last passenger too:
// three leave at 0, 1 and 2 seconds, and the closing message goes out at 3.
Routine GuestManager::LetOut(GuestList passengers, Handle<Car> car) {
  if (car) SendMessageBeforeTakeDownGuestFromCar(*car);
  for (const Handle<Guest>& guest : passengers) {
    GuestGoToTicketEntrance(guest);
    co_await kBetweenPassengers;
  }
  if (car) SendMessageAfterTakeDownGuestFromCar(*car);
}

void GuestManager::SendMessageBeforeTakeDownGuestFromCar(Car& car) {
  Bus().Send(MessageName::kBeforeTakeDownGuestFromCar, &car);
}

void GuestManager::SendMessageAfterTakeDownGuestFromCar(Car& car) {
  Bus().Send(MessageName::kAfterTakeDownGuestFromCar, &car);
}

void GuestManager::GuestGoToTicketEntrance(Guest* guest) {
  if (guest == nullptr) return;
  // Off the seat first, or the guest would set out while still a child of it.
  guest->StandUp();
  guest->GotoPoint(_ticketEntrance->PreNodeOfTicketEntrance->number, this, [this, guest] { JoinBoothLine(*guest); });
}

Slot* GuestManager::RequestTicketEntranceToGetSlot() const { return _ticketEntrance->GetEmptySlotOnGround(); }

void GuestManager::JoinBoothLine(Guest& guest) {
  // The place is asked for on arrival, not on setting out, so a line that filled up meanwhile
  // turns the guest back.
  if (Slot* slot = RequestTicketEntranceToGetSlot()) {
    _ticketEntrance->Enqueue(guest, *slot);
  } else {
    ++departures.angryAtEntrance;
    GoAway(guest);
    _guestManagerBubbleText->ShowEmotionAngryTicketEntrance(guest);
  }
}

void GuestManager::GetListPlayableConstruction(Guest& guest) {
  // The guest's own copy, from which attractions are struck off. If it starts empty,
  // CheckForNextGame sends the guest straight home and counts a happy visit.
  guest.Info.ContructionListToPlay = _playableContructionManager->GetListPlayableConstruction();
  CheckForNextGame(guest);
}

void GuestManager::CheckForNextGame(Guest& guest) {
  if (guest.Info.ContructionListToPlay.empty()) {
    ++departures.happy;
    GoAway(guest);
    _guestManagerBubbleText->ShowEmotionHappyAfterPlay(guest);
  } else if (HasAnySlotToPlay(guest)) {
    GotoPlayableConstruction(guest);
  } else {
    GoRandomNode(guest);
  }
}

bool GuestManager::HasAnySlotToPlay(const Guest& guest) {
  return std::ranges::any_of(guest.Info.ContructionListToPlay,
                             [](const auto& attraction) { return attraction->CheckEmptySlotFromOutSide(); });
}

void GuestManager::GotoPlayableConstruction(Guest& guest) {
  auto& plan = guest.Info.ContructionListToPlay;
  const auto best =
      std::ranges::max_element(plan, {}, [](const auto& attraction) { return attraction->GetRatioOfFreeSlot(); });
  if (best == plan.end() || !(*best)->CheckEmptySlotFromOutSide()) return;
  // Bound to the attraction itself, since the erase below invalidates the iterator. Striking it
  // off now keeps it from being chosen again from this plan.
  AbstractPlayableConstruction& attraction = **best;
  plan.erase(best);
  attraction.HandleGuestCome(guest);
}

std::vector<int> GuestManager::PickNumberOfRandomFromAList() const {
  // Shuffling a copy and cutting it short gives different nodes as long as the list has no
  // repeats: of five, say, the first three after the shuffle.
  std::vector<int> nodes = _randomMoveNodes->slotDataList;
  Util::Shuffle(nodes);
  nodes.resize(_numberOfNodeToRandomMove);
  return nodes;
}

void GuestManager::GoRandomNode(Guest& guest) {
  guest.Info.randomNodes = PickNumberOfRandomFromAList();
  WanderOn(guest);
}

void GuestManager::WanderOn(Guest& guest) {
  // At least one node must be left here; OnReachedWanderNode removes it only on arrival.
  guest.GotoPoint(guest.Info.randomNodes.front(), this, [this, &guest] { OnReachedWanderNode(guest); });
}

void GuestManager::OnReachedWanderNode(Guest& guest) {
  std::vector<int>& nodes = guest.Info.randomNodes;
  // With three nodes the guest rests after the first and the second, and at the third looks for an
  // attraction at once.
  nodes.erase(nodes.begin());
  if (!nodes.empty()) {
    // The wait belongs to the visit, so a guest that has gone back to the pool is not sent
    // wandering by an old timer.
    After(guest.Visit(), kWanderRest, Owned(this, [this, &guest] { WanderOn(guest); }));
  } else if (HasAnySlotToPlay(guest)) {
    GotoPlayableConstruction(guest);
  } else {
    ++departures.angryInPark;
    GoAway(guest);
    _guestManagerBubbleText->ShowEmotionAngryNoSlotToPlay(guest);
  }
}

void GuestManager::CheckForAdditionalConstruction(Guest& guest) {
  // This may run well after the call, so it is tied to both the manager and the visit. The bare
  // reference would still point at the pooled object once the visit is over.
  Callback goOn = Owned(this, Owned(guest.Visit(), [this, &guest] { CheckForNextGame(guest); }));
  if (_additionalConstructionManager) {
    _additionalConstructionManager->ChooseConstruction(guest, std::move(goOn));
  } else {
    goOn();
  }
}

void GuestManager::GoAway(Guest& guest) {
  if (guest.Info.IsDriver) {
    GoToTakeCar(guest);
    return;
  }
  guest.GotoPoint(_goAwayNode->number, this, [this, &guest] {
    ReturnPool(guest);
    ClearGuestFromList(guest);
  });
}

void GuestManager::GoToTakeCar(Guest& guest) {
  Callback driveOff = [this, &guest] { DriveOff(guest); };
  if (guest.Info.IsFromBasement) {
    guest.GotoPoint(_basementGuestInNode->number, this, std::move(driveOff));
  } else {
    // The place's node belongs to the car graph, so the guest is sent to a position rather than to
    // a node number of its own graph.
    guest.GotoPosition(_graphCarPath->GetNodePositon(guest.Info.CarSlot->nodeId), this, std::move(driveOff));
  }
}

void GuestManager::DriveOff(Guest& driver) {
  if (driver.Info.IsFromBasement) {
    _carParkController->SpawnCarFromBasementAndGoAway(driver);
  } else {
    CarSlot& place = *driver.Info.CarSlot;
    // The car is fetched while the place still holds it, before Open below. The cast throws
    // std::bad_cast if another kind of mover stands there.
    auto& car = dynamic_cast<Car&>(*place.movingObject);
    if (auto* shed = car.GetObject().GetInChildren<CarAnimationBase>()) shed->PlayBackAnimation();
    _carParkController->CarGoAway(car, &place, &driver);
    place.Open();
  }
  ClearGuestFromList(driver);
}

void GuestManager::ReturnPool(Guest& guest) {
  // Food is a pooled object below the guest, so it goes back on its own first instead of staying
  // attached to a pooled guest.
  DeleteFood(guest);
  guest.ClearDataGuestInfo();
  ObjectPool::Return(guest.GetObject());
}

void GuestManager::DeleteFood(const Guest& guest) {
  if (const auto* food = guest.GetObject().GetInChildren<Food>()) ObjectPool::Return(food->GetObject());
}

void GuestManager::ClearGuestFromList(const Guest& guest) {
  std::erase_if(guests, [&](const Handle<Guest>& other) { return other.Life() == guest.Life(); });
}

}  // namespace cove
