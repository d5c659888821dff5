#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "park/movers/guest.h"

namespace cove {

class Car;
struct CarSlot;

/// The payload of "CameraFollowObject".
struct TutorialInfoCarAndGuest {
  Handle<Object> Guest;
  Handle<Object> Car;
};

/// A timer that goes off once, on the game's clock.
class Countdown : public Tracked {
 public:
  void DelayAnAction(float timer, Callback onComplete) {
    _disposable = After(this, Seconds{timer}, std::move(onComplete));
  }
  void StopCountDown() const { _disposable.Stop(); }

 private:
  RoutineHandle _disposable;
};

/// Stages the park's first visitor, from the road to the coaster, and tells the tutorial of each stage.
class TutorialManager final : public Component {
 public:
  void StartSpawnCarForTutorial();
  /// Sends a small crowd to the entrance.
  void SpawnGuestToFillTicketEntrance();
  static void SendNextStepTutorial();
  /// Shows a payment, and credits nothing.
  static void SendMessageTicketBooth(const Guest& guest);

  void Describe(Fields& fields) override;
  void Offer(Operations& operations) override;
  void Check(const ContentCheck& check) const override;

 private:
  void OnFirstRun() override;
  void OnDisable() override;

  Car& SpawnCar();
  GuestList SpawnGuest();
  static CarSlot* GetFirstCarSlot();
  Routine Visit(Handle<Car> car);
  Routine MoveCarToCarPark(Handle<Car> car);
  Routine GuestGoToTicketEntrance(Handle<Guest> guest);
  Routine MoveToTicketBoothOfGame(Handle<Guest> guest);
  Routine GoToPlayGame();
  Routine SendCrowd();

  Handle<Object> _carTutorialPosition;
  int _nodeIDOfGuestWhenCarStop = 0;
  int _nodeIDOfTicketBooth = 0;
  Handle<Object> _posSpawnGuest;
  Handle<Guest> _guest;
  Countdown _ride;
};

}  // namespace cove
