#pragma once

#include "engine/core/handle.h"
#include "engine/core/signal.h"
#include "state/data/dialog_data.h"
#include "state/kinds.h"

// What both generations of boosters and the offline offer do alike.
namespace cove {

struct AdsBoosterData;

const AdsBoosterData& BoosterData();
/// The first of that type; null when there is none.
const DialogData* FindDialogRow(DialogType dialogType);
/// Counts an accepted offer, in all and by its kind, and gives the new count of the kind.
int CountView(AdsType adsType);

/// How full the attractions' queues are. Without any it is not a number, which is neither above nor below a limit.
float AttractionQueuesPercent();
/// The queues are short, and the entrance could take a shipload.
bool HasRoomForShip();
bool AreBoothLinesLong();
/// Keeps `EconomyManager::UserInQueue`, for as long as `owner` lives.
void CountQueuedGuests(Owner owner, Callback onGuestJoined);

/// Calls the sea creature with its VIP guests.
void CallShip();
void GlideToShipLanding();

}  // namespace cove
