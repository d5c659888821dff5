/*
 * Plays the first visit as one chain of routines: a car is spawned with a guest, parks, and the
 * guest passes the entrance and the ride's booth and boards the coaster. `_guest` is shared by
 * these stages and is set when the car is spawned. Counted from step 0, the five step messages of
 * the visit open steps 1 to 5: parked, checked in, at the ride's booth, seated in line, ride over.
 * Apart from this, a second message sends a crowd to the entrance.
 */
#include "progression/tutorial/tutorial_manager.h"

#include "engine/core/message_bus.h"
#include "engine/pool/object_pool.h"
#include "engine/scene/action_list.h"
#include "engine/scene/world.h"
#include "park/constructions/car_park/car_park_controller.h"
#include "park/constructions/entrance/ticket_entrance.h"
#include "park/constructions/footpath_check.h"
#include "park/constructions/rides/tracked_attractions.h"
#include "park/movers/car.h"
#include "park/movers/car_animations.h"
#include "park/movers/car_spawner.h"
#include "park/movers/guest_manager.h"
#include "park/scenery/errand.h"
#include "presentation/cooldown_ui.h"
#include "presentation/effects/effect_manager.h"
#include "state/const_string.h"
#include "state/delegate_cache.h"

namespace cove {
namespace {

constexpr std::string_view kCarPool = "Black";
constexpr float kCarSpeed = 10;
constexpr float kCheckInSeconds = 3;
constexpr Seconds kTimeAtRideBooth{0.7};
constexpr int kCrowdSize = 8;
constexpr Seconds kCrowdInterval{0.5};

}  // namespace

void TutorialManager::Describe(Fields& fields) {
  fields.Required("carTutorialPosition", _carTutorialPosition);
  fields.Required("nodeIDOfGuestWhenCarStop", _nodeIDOfGuestWhenCarStop);
  fields.Required("nodeIDOfTicketBooth", _nodeIDOfTicketBooth);
  fields.Required("posSpawnGuest", _posSpawnGuest);
}

// `GoToPlayGame` asks for the delegate by this same name, so the two strings must change together.
void TutorialManager::Offer(Operations& operations) { operations("SendNextStepTutorial", SendNextStepTutorial); }

void TutorialManager::Check(const ContentCheck& check) const {
  const FootpathCheck footpaths(check);
  footpaths.ExpectStart(_nodeIDOfGuestWhenCarStop);
  footpaths.ExpectGoal(_nodeIDOfTicketBooth);
}

void TutorialManager::OnFirstRun() {
  // Taken at once, so the car is there while `BringFirstCar` still keeps its veil up.
  Bus().Listen(ConstString::CameraFollow, this, &TutorialManager::StartSpawnCarForTutorial, Takes::Now);
  Bus().Listen(ConstString::SpawnGuestForTutorial, this, &TutorialManager::SpawnGuestToFillTicketEntrance, Takes::Now);
}

void TutorialManager::OnDisable() {
  Bus().Unlisten(ConstString::CameraFollow, this, &TutorialManager::StartSpawnCarForTutorial, Takes::Now);
}

void TutorialManager::SendNextStepTutorial() { Bus().Send(ConstString::NextStepTutorial); }

void TutorialManager::SendMessageTicketBooth(const Guest& guest) {
  EffectManager::Instance->ShowMoneyEffect(guest.EffectPosition());
}

void TutorialManager::StartSpawnCarForTutorial() {
  // Comes first because it also sets `_guest`, which both the visit and the message below use.
  Car& car = SpawnCar();
  StartRoutine(this, Visit(&car));
  Bus().Send(ConstString::CameraFollowObject, TutorialInfoCarAndGuest{&_guest->GetObject(), &car.GetObject()});
}

Car& TutorialManager::SpawnCar() {
  const Handle<Object> object =
      ObjectPool::Take(kCarPool, _carTutorialPosition->Position(), _carTutorialPosition->Rotation());
  Car& car = *object->Get<Car>();
  // The guest is put in the car before the drive starts, and is told to stand up once it has
  // parked.
  car.SeatingController()->PushGuestOnCar(SpawnGuest());
  car.SetSpeed(kCarSpeed);
  return car;
}

GuestList TutorialManager::SpawnGuest() {
  _guest = Guest::Spawn(Vec3(0));
  return {_guest};
}

CarSlot* TutorialManager::GetFirstCarSlot() { return FindByType<CarParkController>()->GetFirstCarSlot(); }

// Each stage is awaited before its message goes out. A message stops the game's clock until the
// player has closed the dialog, so waits in `Seconds` stand still in the meantime.
Routine TutorialManager::Visit(Handle<Car> car) {
  co_await MoveCarToCarPark(car);
  SendNextStepTutorial();
  FindByType<CarSpawner>()->DisableTutorial();
  co_await WalkTo(_guest, _nodeIDOfGuestWhenCarStop);
  co_await GuestGoToTicketEntrance(_guest);
  SendNextStepTutorial();
  co_await MoveToTicketBoothOfGame(_guest);
  co_await GoToPlayGame();
}

Routine TutorialManager::MoveCarToCarPark(Handle<Car> car) {
  const Handle<CarSlot> place = GetFirstCarSlot();
  // The slot is taken before the drive, not on arrival, so it already counts as occupied while the
  // car is on its way.
  place->Occupy(*car);
  FindByType<CarParkController>()->PropertyhasEmptySlot.Set(true);
  co_await WalkTo(car, place->nodeId);

  CarParkController::StarToCountParkingFee();
  if (CarShakeAnimation* shake = car->ShakeAnimation()) shake->PauseShakeAnim();
  // This guest did not come through the usual spawner, so the details of its arrival are filled in
  // here, before it stands up: it drove, and its car is in this slot.
  _guest->Info.IsDriver = true;
  _guest->Info.IsFromBasement = false;
  _guest->Info.CarSlot = place;
  _guest->StandUp();
}

Routine TutorialManager::GuestGoToTicketEntrance(Handle<Guest> guest) {
  const Handle<TicketEntrance> entrance = FindByType<TicketEntrance>();
  co_await WalkTo(guest, entrance->PreNodeOfTicketEntrance->number);

  // While the head place is promised but not reached, the booth checks nobody in and later guests line up behind it.
  Line& line = entrance->lines.front();
  while (!line.slots.front().IsFree()) co_await NextFrame{};
  line.slots.front().Reserve(*guest);
  // Keeps the count of free places in step with the reservation above.
  AddTo(line.currentAvailableSlot, -1);
  co_await WalkTo(guest, line.slots.front().nodeId);

  // The ring is optional and only shows the time; the wait of three seconds follows with or
  // without it.
  if (CooldownUI* ring = entrance->GetFirstCooldownUI()) ring->ActivateAndCoolDown(1, kCheckInSeconds);
  co_await Seconds{kCheckInSeconds};
  SendMessageTicketBooth(*guest);
  // The line moves up only after the check-in, since until then the guest holds the head place.
  entrance->ReOrderLine(line);
}

Routine TutorialManager::MoveToTicketBoothOfGame(Handle<Guest> guest) {
  // The message is sent on arrival, so the short wait before the payment effect runs after the
  // dialog has closed.
  co_await WalkTo(guest, _nodeIDOfTicketBooth);
  SendNextStepTutorial();
  co_await kTimeAtRideBooth;
  SendMessageTicketBooth(*guest);
}

Routine TutorialManager::GoToPlayGame() {
  const Handle<RollerCoaster> coaster = FindByType<RollerCoaster>();
  while (!coaster->AdmitWithoutTicket(*_guest)) co_await NextFrame{};
  while (!_guest->IsInLine) co_await NextFrame{};

  SendNextStepTutorial();
  // The timer is set together with the start of the ride and runs on the game's clock. The dialog
  // opened by the message above therefore holds it back too, and step 5 does not open over a ride
  // that has been paused.
  _ride.DelayAnAction(coaster->GetTimeOfPlay(), DelegateCache::GetDelegate(*this, "SendNextStepTutorial"));
  coaster->Play();
}

void TutorialManager::SpawnGuestToFillTicketEntrance() { StartRoutine(this, SendCrowd()); }

// Guests spawn at about 0, 0.5 and so on up to 3.5 seconds, and each is handed to the guest
// manager at once.
Routine TutorialManager::SendCrowd() {
  for (int i = 0; i < kCrowdSize; ++i) {
    GuestManager::Instance->GuestGoToTicketEntrance(Guest::Spawn(_posSpawnGuest->Position()));
    co_await kCrowdInterval;
  }
}

}  // namespace cove
