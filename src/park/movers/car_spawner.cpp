/*
 * Sends new cars to the car park at intervals for as long as there is room in its waiting line.
 * The routine started in `OnFirstRun` calls `Spawn`, which passes a new car straight to
 * `CarParkController`. `Check` tests beforehand that the road leads from the spawn point to the
 * waiting places.
 */
#include "park/movers/car_spawner.h"

#include "engine/core/message_bus.h"
#include "park/constructions/car_park/car_park_controller.h"
#include "park/graph/graph_check.h"
#include "park/graph/graph_markers.h"
#include "park/movers/car.h"
#include "state/const_string.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"

namespace cove {

void CarSpawner::Check(const ContentCheck& check) const {
  const auto* carPark = check.Root().GetInChildren<CarParkController>(Among::All);
  check.Expect(carPark != nullptr, "the scene has no CarParkController");
  const GraphCheck road = GraphCheck::Of<CarPath>(check);
  for (const int place : carPark->slotIdWatingLineData->slotDataList) {
    // The route is tested from the node nearest to the spawn point, which is also where the search
    // of a car standing there begins.
    road.ExpectRoute(road.Nodes().ClosestTo(_carPosSpawn->Position()), place);
  }
}

void CarSpawner::OnCreate() {
  _carParkController = FindByType<CarParkController>();
  TheWorld().Create("Car Parent");
  delaySpawnCar = EconomyManager::GetTimeSpawnCar();
  _isTutorialShowed = GameDataManager::isTutorialShowed;
}

void CarSpawner::OnFirstRun() {
  Bus().Listen(ConstString::TimeSpawnCarChange, this, &CarSpawner::CallbackTimeSpawnCarChange, Takes::Now);
  StartRoutine(this, StartSpawnCarLoop());
}

Routine CarSpawner::StartSpawnCarLoop() {
  while (true) {
    Spawn();
    // The delay is read again in each round, so a change made during a wait counts from the next
    // one.
    co_await Seconds(delaySpawnCar);
  }
}

Car* CarSpawner::SpawnCar() const {
  // Without a free place no car is taken from the pool, and the next try comes after the usual
  // delay.
  if (!_isTutorialShowed || _carParkController->slotWaitingCarLine.currentAvailableSlot.Get() <= 0) return nullptr;
  return Car::Spawn(_carPosSpawn->Position());
}

void CarSpawner::Spawn() const {
  if (Car* car = SpawnCar()) _carParkController->GotoWaitingLine(*car);
}

}  // namespace cove
