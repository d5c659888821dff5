#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace cove {

class Car;
class CarParkController;

/// Sends a car down the road at a steady interval, once the tutorial allows it and while the waiting line has room.
class CarSpawner final : public Component {
 public:
  /// Seconds. A change holds from the next wait on.
  float delaySpawnCar = 0;

  /// A new car at the spawn point; null when none may come now.
  Car* SpawnCar() const;
  /// The same, sent to the waiting line.
  void Spawn() const;
  void DisableTutorial() { _isTutorialShowed = true; }
  void CallbackTimeSpawnCarChange(float seconds) { delaySpawnCar = seconds; }

  void Describe(Fields& fields) override { fields.Required("carPosSpawn", _carPosSpawn); }
  void Check(const ContentCheck& check) const override;

 private:
  void OnCreate() override;
  void OnFirstRun() override;
  Routine StartSpawnCarLoop();

  Handle<Object> _carPosSpawn;
  Handle<CarParkController> _carParkController;
  bool _isTutorialShowed = false;
};

}  // namespace cove
