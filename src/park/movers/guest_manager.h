#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "park/constructions/node_data.h"
#include "park/graph/waypoint_graph.h"
#include "park/movers/guest.h"

namespace cove {

class AdditionalConstructionManager;
class Car;
class CarParkController;
class GuestManagerBubbleText;
class PlayableContructionManager;
class TicketEntrance;

/// Leads each guest from the car through the entrance, from one attraction to the next, and home again. The
/// constructions hand a guest back to it when they are done with it.
class GuestManager final : public Component {
 public:
  static inline Handle<GuestManager> Instance;

  /// Those who came by car and have not left.
  GuestList guests;
  /// How the visits have ended since the park was loaded.
  struct {
    int happy = 0;
    int angryAtEntrance = 0;
    int angryInPark = 0;
  } departures;

  // Arriving.
  void SpawnGuestOnCar(Car& car);
  /// A car's worth of new guests, of whom the first is the driver.
  GuestList GetListGuestSpawned();
  static int GetGuestPerCar();
  /// Sends them to the entrance one a second. `car` is null when it has gone into the basement.
  void TakeDownGuestFromCar(GuestList passengers, Car* car);
  static void SendMessageBeforeTakeDownGuestFromCar(Car& car);
  static void SendMessageAfterTakeDownGuestFromCar(Car& car);
  /// There it joins the emptiest line, or turns back.
  void GuestGoToTicketEntrance(Guest* guest);
  Slot* RequestTicketEntranceToGetSlot() const;

  // In the park.
  /// Plans a visit to every built attraction, and sets off.
  void GetListPlayableConstruction(Guest& guest);
  void CheckForNextGame(Guest& guest);
  static bool HasAnySlotToPlay(const Guest& guest);
  /// To the planned attraction with the largest share of free places, the earliest among equals.
  static void GotoPlayableConstruction(Guest& guest);
  /// Strolls about, then tries the attractions once more.
  void GoRandomNode(Guest& guest);
  std::vector<int> PickNumberOfRandomFromAList() const;
  /// After a ride: perhaps a stop, then the next attraction.
  void CheckForAdditionalConstruction(Guest& guest);

  // Leaving.
  void GoAway(Guest& guest);
  void GoToTakeCar(Guest& guest);
  static void ReturnPool(Guest& guest);
  static void DeleteFood(const Guest& guest);
  void ClearGuestFromList(const Guest& guest);

  WaypointGraph* GraphCarPath() const { return _graphCarPath; }
  WaypointGraph* GraphGuestPath() const { return _graphGuestPath; }

  void Describe(Fields& fields) override;
  void Check(const ContentCheck& check) const override;

 private:
  void OnCreate() override;

  Routine LetOut(GuestList passengers, Handle<Car> car);
  void JoinBoothLine(Guest& guest);
  void WanderOn(Guest& guest);
  void OnReachedWanderNode(Guest& guest);
  void DriveOff(Guest& driver);

  const NodeIdData* _goAwayNode = nullptr;
  const NodeIdData* _basementGuestInNode = nullptr;
  const SlotIDDataList* _randomMoveNodes = nullptr;
  int _numberOfNodeToRandomMove = 3;

  Handle<TicketEntrance> _ticketEntrance;
  Handle<CarParkController> _carParkController;
  Handle<PlayableContructionManager> _playableContructionManager;
  Handle<AdditionalConstructionManager> _additionalConstructionManager;
  Handle<GuestManagerBubbleText> _guestManagerBubbleText;
  Handle<WaypointGraph> _graphCarPath;
  Handle<WaypointGraph> _graphGuestPath;
};

}  // namespace cove
