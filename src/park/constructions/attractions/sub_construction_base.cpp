#include "park/constructions/attractions/sub_construction_base.h"

#include "engine/core/routine.h"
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
  std::exchange(_callback, {})();
}

void SubConstructionBase::MoveGuestFarAway() {
  for (const Handle<Guest>& rider : _riders) {
    if (rider) rider->GetObject().SetPosition(kFarAway);
  }
}

void SubConstructionBase::Retire() {
  Scheduler::Current().StopAllOf(this);
  DetachChildren();
  MoveGuestFarAway();
}

AbstractPlayableConstruction* SubConstructionBase::Attraction() const {
  return GetObject().GetInParents<AbstractPlayableConstruction>();
}

}  // namespace cove
