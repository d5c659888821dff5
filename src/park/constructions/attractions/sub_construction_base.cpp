/*
 * Keeps the riders and the callback of one ride, and sees that the callback is used up exactly
 * once. The stored callback is itself the mark of a ride in progress.
 */
#include "park/constructions/attractions/sub_construction_base.h"

#include "park/constructions/attractions/abstract_playable_construction.h"

namespace cove {

void SubConstructionBase::BeginRide(GuestList riders, Callback callback, CooldownUI* cooldownUi) {
  _riders = std::move(riders);
  _callback = std::move(callback);
  _cooldownUi = cooldownUi;
}

void SubConstructionBase::EndRide() {
  if (!IsRideInProgress()) return;
  DetachChildren();
  _riders.clear();
  // The callback is taken out before it runs, so the ride already counts as over while it does,
  // and a second EndRide does nothing.
  std::exchange(_callback, {})();
}

void SubConstructionBase::MoveGuestFarAway() {
  for (const Handle<Guest>& rider : _riders) {
    if (rider) rider->GetObject().SetPosition(kFarAway);
  }
}

// Does not call back. The callback stays stored until the model is destroyed and OnDestroy runs
// EndRide.
void SubConstructionBase::Retire() {
  Scheduler::Current().StopAllOf(this);
  DetachChildren();
  MoveGuestFarAway();
}

void SubConstructionBase::RetimeRing(bool isBoosted) const {
  if (!_cooldownUi) return;
  const float duration = Attraction()->GetTimeOfPlay();
  if (isBoosted) {
    _cooldownUi->OnBoostSpeed(duration);
  } else {
    _cooldownUi->OnNormalSpeed(duration);
  }
}

AbstractPlayableConstruction* SubConstructionBase::Attraction() const {
  return GetObject().GetInParents<AbstractPlayableConstruction>();
}

}  // namespace cove
