/*
 * Passes seat upgrades and ride starts on to the ride model, together with the riders, the play
 * time and the ring.
 */
#include "park/constructions/rides/seated_attractions.h"

#include "engine/core/log.h"
#include "engine/core/message_bus.h"
#include "park/constructions/rides/abstract_sub_playable_construction_base.h"
#include "state/messages.h"

namespace cove {

void SeatedAttraction::CallbackUpgradeSeating() {
  if (auto* model = RideModel<AbstractSubPlayableConstructionBase>()) model->OnUpgradeSeat();
}

bool SeatedAttraction::IsReadyToRide() const {
  // `ExecuteLogicPlay` uses the model without a null test and relies on this one.
  return AbstractPlayableConstruction::IsReadyToRide() && RideModel<AbstractSubPlayableConstructionBase>() != nullptr;
}

void SeatedAttraction::ExecuteLogicPlay(Callback callback) {
  RideModel<AbstractSubPlayableConstructionBase>()->ExeLogic(GetTimeOfPlay(), std::move(callback), TempListGuest,
                                                             Ring());
}

void FerrisBase::GetGuestInLineToPlay() {
  // The mismatch is only logged, and the guests are still fetched.
  if (GetOpenedSeat() > std::ssize(line.slots)) LogError("Max Seat > max queue");
  SeatedAttraction::GetGuestInLineToPlay();
}

void GroundFerris::ExecuteLogicPlay(Callback callback) {
  FerrisBase::ExecuteLogicPlay(std::move(callback));
  // Sent as soon as the model has been told to start, without waiting for the riders to be seated.
  Bus().Send(MessageName::kGroundFerrisStart);
}

void GroundFerris::OnEndGame() {
  FerrisBase::OnEndGame();
  Bus().Send(MessageName::kGroundFerrisStop);
}

}  // namespace cove
