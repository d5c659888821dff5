/*
 * Enters the park's types in the engine's registry, each under a string name. `RegisterPark` is
 * the way in: it passes one `Registry` through a series of file-local helpers, each of which adds
 * the types of one area and keeps nothing for itself. The strings repeat the C++ type names letter
 * for letter, unusual spellings such as "Setidle" and "PlayableContructionManager" included.
 * Nothing ties the two together, so renaming a class leaves its registered name as it was, and
 * editing a string changes the name without touching the class.
 */
#include "park/register.h"

#include "engine/content/registry.h"
#include "park/constructions/attractions/level_objects.h"
#include "park/constructions/attractions/playable_contruction_manager.h"
#include "park/constructions/car_park/car_park_controller.h"
#include "park/constructions/car_park/car_park_model_manager.h"
#include "park/constructions/car_park/car_park_security_barrier.h"
#include "park/constructions/entrance/ticket_entrance.h"
#include "park/constructions/rides/seat_placement.h"
#include "park/constructions/rides/seated_attractions.h"
#include "park/constructions/rides/seated_rides.h"
#include "park/constructions/rides/shooting_gallery.h"
#include "park/constructions/rides/tracked_attractions.h"
#include "park/constructions/rides/tracked_rides.h"
#include "park/constructions/rides/train_cars.h"
#include "park/constructions/stops/food_construction.h"
#include "park/constructions/stops/photo_area.h"
#include "park/constructions/stops/wc_area.h"
#include "park/constructions/upgrade_listeners.h"
#include "park/graph/graph_authoring.h"
#include "park/graph/graph_markers.h"
#include "park/movers/car_animations.h"
#include "park/movers/car_spawner.h"
#include "park/movers/guest_manager.h"
#include "park/movers/guest_manager_bubble_text.h"
#include "park/movers/init_guest_and_car.h"
#include "park/movers/random_graph_walk.h"
#include "park/movers/setidle.h"
#include "park/movers/walkers.h"
#include "park/scenery/additional_guest_manager.h"
#include "park/scenery/boat_control.h"
#include "park/scenery/crocodile_area.h"
#include "park/scenery/errand.h"
#include "park/scenery/main_house_controller.h"
#include "park/scenery/pet_way_control.h"
#include "park/scenery/ride_dinosaurs.h"
#include "park/scenery/stores.h"
#include "park/scenery/sushi_income.h"

namespace cove {

namespace {

// Holds the graph's building blocks and the path markers. A marker is how a mover finds its graph:
// `WalkerOn<ChickenPath>` calls `FindGraph<ChickenPath>()` when it is created, and the content
// checks reach the same graphs through `GraphCheck::Of`. A new kind of `WalkerOn` with a marker of
// its own therefore needs two entries, the marker here and the mover in `RegisterWalkers`.
void RegisterGraphs(Registry& registry) {
  registry.Add<GraphObject>("GraphObject");
  registry.Add<GraphNode>("GraphNode");
  registry.Add<GraphConnection>("GraphConnection");
  registry.Add<WaypointGraph>("WaypointGraph");
  registry.Add<GuestPath>("GuestPath");
  registry.Add<GuestPathSecond>("GuestPathSecond");
  registry.Add<CarPath>("CarPath");
  registry.Add<ChickenPath>("ChickenPath");
  registry.Add<ChickenManPath>("ChickenManPath");
  registry.Add<FishermanPath>("FishermanPath");
  registry.Add<SecurityPath>("SecurityPath");
  registry.Add<ShipPath>("ShipPath");
  registry.Add<NodeIdData>("NodeIdData");
  registry.Add<SlotIDDataList>("SlotIDDataList");
  registry.Add<SectionNodeData>("SectionNodeData");
}

// Lists the concrete movers. Their bases `WalkerOn` and `WalkerOnOwnGraph` have no entry, because
// the first is a template and the second can only be constructed by a derived class.
void RegisterWalkers(Registry& registry) {
  registry.Add<Cashier>("Cashier");
  registry.Add<Chicken>("Chicken");
  registry.Add<ChickenMan>("ChickenMan");
  registry.Add<Fisherman>("Fisherman");
  // `Fisherman2` and `Boat` both read their graph from the field "boatWay", while `NPC` reads its
  // own from "graph". They need separate entries although they differ in nothing else, since other
  // components hold handles to the exact type.
  registry.Add<Fisherman2>("Fisherman2");
  registry.Add<Boat>("Boat");
  registry.Add<NPC>("NPC");
  registry.Add<SecurityMan>("SecurityMan");
  registry.Add<Ship>("Ship");
  // `Pet` and `RandomGraphWalk` are also added from code, when `PetWayControl::SpawnWithGraph`
  // turns a freshly made model into a walking pet.
  registry.Add<Pet>("Pet");
  registry.Add<RandomGraphWalk>("RandomGraphWalk");
  registry.Add<AbstractmovingManager>("AbstractmovingManager");
}

// Covers guests and cars together with their helpers. `Guest` and `GuestManager` are also used
// directly by `AdditionalGuestManager`, which spawns guests and hands them over to be sent to the
// ticket entrance.
void RegisterVisitors(Registry& registry) {
  registry.Add<Seat>("Seat");
  registry.Add<Guest>("Guest");
  registry.Add<GuestSpeedController>("GuestSpeedController");
  registry.Add<GuestAnimation>("GuestAnimation");
  registry.Add<GuestManager>("GuestManager");
  registry.Add<GuestManagerBubbleText>("GuestManagerBubbleText");
  registry.Add<InitGuestAndCar>("InitGuestAndCar");
  registry.Add<Car>("Car");
  registry.Add<CarSeatingController>("CarSeatingController");
  registry.Add<CarSpeedController>("CarSpeedController");
  registry.Add<CarSpawner>("CarSpawner");
  registry.Add<NumberPersonPerCar>("NumberPersonPerCar");
  registry.Add<CarWheelAnimation>("CarWheelAnimation");
  registry.Add<CarShakeAnimation>("CarShakeAnimation");
  registry.Add<CarShed>("CarShed");
  registry.Add<CanopyCarShed>("CanopyCarShed");
  registry.Add<CarBackWardController>("CarBackWardController");
  registry.Add<CarEventHelper>("CarEventHelper");
  registry.Add<Setidle>("Setidle");
}

// Covers the car park and the ticket entrance, with the upgrades named after them. The upgrade
// types are spread over three helpers: these two, `RestroomUpgrade` among the stops, and the
// others among the sections.
void RegisterWayIn(Registry& registry) {
  registry.Add<CarParkController>("CarParkController");
  registry.Add<SlotIDCarParckDataList>("SlotIDCarParckDataList");
  registry.Add<CarParkModelManager>("CarParkModelManager");
  registry.Add<CarParkingFenceSlot>("CarParkingFenceSlot");
  registry.Add<CarParkSecurityBarrier>("CarParkSecurityBarrier");
  registry.Add<CarParkUpgrade>("CarParkUpgrade");
  registry.Add<TicketEntrance>("TicketEntrance");
  registry.Add<EntranceTicketsUpgrade>("EntranceTicketsUpgrade");
}

// `PlayableContructionManager` is looked up by type in `MainHouseController::Tour`, which takes
// from it the list of attractions that the cashier visits.
void RegisterSections(Registry& registry) {
  registry.Add<PlayableContructionManager>("PlayableContructionManager");
  registry.Add<PlaySection>("PlaySection");
  registry.Add<SectionObjectManager>("SectionObjectManager");
  registry.Add<ModelLevelDataAsset>("ModelLevelDataAsset");
  registry.Add<GameInParkUpgrade>("GameInParkUpgrade");
  registry.Add<ConstructionUpgrade>("ConstructionUpgrade");
  registry.Add<SubConstructionUpgrade>("SubConstructionUpgrade");
  registry.Add<ConstructionManager>("ConstructionManager");
  registry.Add<UpgradeListManager>("UpgradeListManager");
  registry.Add<NotificationConstruction>("NotificationConstruction");
}

// A type whose name starts with "Sub" is a type of its own: `SubFerrisWheel` and `FerrisWheel`
// each need an entry, and neither name stands for the other.
void RegisterSeatedRides(Registry& registry) {
  registry.Add<FerrisWheel>("FerrisWheel");
  registry.Add<GroundFerris>("GroundFerris");
  registry.Add<Balloon>("Balloon");
  registry.Add<Cinema>("Cinema");
  registry.Add<ShootingGallery>("ShootingGallery");
  registry.Add<WheelCar>("WheelCar");
  registry.Add<SubFerrisWheel>("SubFerrisWheel");
  registry.Add<SubBalloon>("SubBalloon");
  registry.Add<SubBalloonActivateObject>("SubBalloonActivateObject");
  registry.Add<SubCinema>("SubCinema");
  registry.Add<DinoWheelAnim>("DinoWheelAnim");
  registry.Add<AnimFlyDinoController>("AnimFlyDinoController");
}

// The same holds for `WaterDino` and `SubWaterDino`. The creature's state behaviours,
// `WaterDinoRoar` and `WaterDinoIdle`, are entered with the scenery in spite of their similar
// names.
void RegisterTrackedRides(Registry& registry) {
  registry.Add<RollerCoaster>("RollerCoaster");
  registry.Add<RiverGame>("RiverGame");
  registry.Add<HillTrack>("HillTrack");
  registry.Add<WaterDino>("WaterDino");
  registry.Add<UpDownGame>("UpDownGame");
  registry.Add<SplineGameShowPeople>("SplineGameShowPeople");
  registry.Add<SubWaterDino>("SubWaterDino");
  registry.Add<SplinePingPongPathGame>("SplinePingPongPathGame");
  registry.Add<TrainCar>("TrainCar");
  registry.Add<Locomobile>("Locomobile");
  registry.Add<WaterDinoAnimControl>("WaterDinoAnimControl");
}

// Holds the position types alone; `Seat` is entered with the visitors.
void RegisterSeatPlacement(Registry& registry) {
  registry.Add<DivinePositionCircle>("DivinePositionCircle");
  registry.Add<DivinePositionLine>("DivinePositionLine");
  registry.Add<GroupOfPosition>("GroupOfPosition");
  registry.Add<SpherePosition>("SpherePosition");
}

// `Food` and `FoodConstruction` are two types, and each has its own entry.
void RegisterStops(Registry& registry) {
  registry.Add<AdditionalConstructionManager>("AdditionalConstructionManager");
  registry.Add<ExtraConstructionData>("ExtraConstructionData");
  registry.Add<Food>("Food");
  registry.Add<FoodConstruction>("FoodConstruction");
  registry.Add<PipeAppleConstruction>("PipeAppleConstruction");
  registry.Add<WcArea>("WcArea");
  registry.Add<RestroomUpgrade>("RestroomUpgrade");
  registry.Add<PhotoArea>("PhotoArea");
}

// Mixes components with state behaviours: `WaterDinoRoar` and `WaterDinoIdle` derive from
// `StateBehaviour`, not from `Component`, and go in through the same call.
void RegisterScenery(Registry& registry) {
  registry.Add<SushiIncome>("SushiIncome");
  registry.Add<AdditionalGuestManager>("AdditionalGuestManager");
  registry.Add<WaterDinoRoar>("WaterDinoRoar");
  registry.Add<WaterDinoIdle>("WaterDinoIdle");
  registry.Add<MainHouseController>("MainHouseController");
  registry.Add<Store>("Store");
  registry.Add<NewStore>("NewStore");
  registry.Add<CrocodileArea>("CrocodileArea");
  registry.Add<BoatControl>("BoatControl");
  registry.Add<WalkerAnimation>("WalkerAnimation");
  // `PetWayControl` is entered both for itself and as the base on which the three ways after it
  // build; each of those places one favourite pet in its own manner.
  registry.Add<PetWayControl>("PetWayControl");
  registry.Add<WaterDinoPetWay>("WaterDinoPetWay");
  registry.Add<WaterRollerPetWay>("WaterRollerPetWay");
  registry.Add<RollerPetWay>("RollerPetWay");
  registry.Add<PetModel>("PetModel");
}

}  // namespace

// The helpers have internal linkage, so a new group takes effect only once it is called from here.
// No helper reads what another has added, so none of them relies on the order of these calls.
void RegisterPark(Registry& registry) {
  RegisterGraphs(registry);
  RegisterWalkers(registry);
  RegisterVisitors(registry);
  RegisterWayIn(registry);
  RegisterSections(registry);
  RegisterSeatedRides(registry);
  RegisterTrackedRides(registry);
  RegisterSeatPlacement(registry);
  RegisterStops(registry);
  RegisterScenery(registry);
}

}  // namespace cove
