/*
 * Passes a guest to one randomly chosen stop, and lets a test guest make a stop by itself.
 */
#include "park/constructions/stops/additional_construction_manager.h"

#include "park/movers/guest_manager.h"
#include "state/util.h"

namespace cove {

void AbstractAdditionalConstruction::SendTestGuest() {
  Guest* guest = Guest::SpawnForTest(Vec3(0));
  if (guest == nullptr) return;
  ExecuteLogic(*guest, Owned(guest->Visit(), [guest] { GuestManager::ReturnPool(*guest); }));
}

void AdditionalConstructionManager::ChooseConstruction(Guest& guest, Callback callback) const {
  // With no stops the callback still runs, at once, so the caller can rely on it.
  if (_stops.empty()) {
    callback();
  } else {
    Util::RandomElement(_stops)->ExecuteLogic(guest, std::move(callback));
  }
}

}  // namespace cove
