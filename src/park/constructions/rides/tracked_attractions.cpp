/*
 * Passes upgrades and ride starts on to the track model, announces the coaster's rides, and sends
 * the riders of the up-and-down game out one at a time.
 */
#include "park/constructions/rides/tracked_attractions.h"

#include "engine/core/message_bus.h"
#include "park/constructions/rides/abstract_spline.h"
#include "park/movers/guest_manager.h"
#include "presentation/effects/effect_manager.h"
#include "state/messages.h"

namespace cove {

namespace {

/// Only a rider whom a model swap has put out of sight is further along x than this.
constexpr float kFarAwayFrom = 900;

}  // namespace

void TrackedAttraction::CallbackUpgradeSeating() {
  if (auto* train = RideModel<AbstractSpline>()) train->UpGradeSeat();
}

bool TrackedAttraction::IsReadyToRide() const {
  // `ExecuteLogicPlay` relies on this null test.
  return AbstractPlayableConstruction::IsReadyToRide() && RideModel<AbstractSpline>() != nullptr;
}

void TrackedAttraction::ExecuteLogicPlay(Callback callback) {
  RideModel<AbstractSpline>()->StartMove(std::move(callback), TempListGuest, GetTimeOfPlay(), Ring());
}

void RollerCoaster::ExecuteLogicPlay(Callback callback) {
  TrackedAttraction::ExecuteLogicPlay(std::move(callback));
  Bus().Send(MessageName::kRollerCoasterStart);
}

void RollerCoaster::OnEndGame() {
  TrackedAttraction::OnEndGame();
  Bus().Send(MessageName::kRollerCoasterStop);
}

Routine UpDownGame::ReleaseGuest() {
  for (const Handle<Guest>& rider : TempListGuest) {
    // A rider that is gone still costs its interval, so the pace stays even.
    if (rider) WalkOut(*rider);
    co_await kReleaseInterval;
  }
}

void UpDownGame::WalkOut(Guest& rider) {
  // Holds the rider by reference and is handed to the walk below, so the guest must outlive that
  // walk.
  const Callback goOn = [&rider] { GuestManager::Instance->CheckForAdditionalConstruction(rider); };
  rider.StandUp();
  rider.IsInLine = false;
  // A rider at x = 120 walks to the exit node and goes on from there. One at x = 1000 is put at
  // the exit directly and goes on at once.
  if (rider.Position().x <= kFarAwayFrom) {
    rider.GotoPoint(NodeData().outNode->number, this, goOn);
    return;
  }
  rider.GetObject().SetPosition(OutPosition());
  goOn();
  if (EffectManager::Instance) EffectManager::Instance->ShowTakeGuestFx(rider.Position());
}

}  // namespace cove
