#pragma once

#include "engine/content/registry.h"
#include "platform/disk_save.h"

namespace cove {

/// Every class that the game's content may name.
Registry GameClasses();

/// Has the running engine begin the game with its first frame, and tells the player what became of a damaged save.
void StartGame(SaveRecovery recovery);

}  // namespace cove
