/*
 * Fills a queue from its record and answers which places are free. Slots start out locked, so a
 * freshly laid line offers none until they are opened.
 */
#include "park/constructions/slot.h"

#include <algorithm>

#include "park/constructions/node_data.h"

namespace cove {

void Line::Lay(const SlotIDDataList& data) {
  isClosed = data.isClosed;
  for (const int nodeId : data.slotDataList) {
    // A deque keeps earlier slots in place as it grows, so pointers to them stay valid.
    Slot& slot = slots.emplace_back();
    slot.nodeId = nodeId;
    slot.parentLine = this;
  }
}

Slot* Line::FirstFreeSlot() {
  const auto found = std::ranges::find_if(slots, &Slot::IsFree);
  return found != slots.end() ? &*found : nullptr;
}

int Line::FreeSlotCount() const { return static_cast<int>(std::ranges::count_if(slots, &Slot::IsFree)); }

void Line::LockAllSlot() {
  for (Slot& slot : slots) slot.isLocked = true;
}

// Locks are left alone: emptied open slots are free again, locked ones are not.
std::vector<AbstractMovingObject*> Line::TakeOccupants() {
  std::vector<AbstractMovingObject*> occupants;
  for (Slot& slot : slots) {
    if (slot.movingObject) occupants.push_back(slot.movingObject);
    slot.Clean();
  }
  return occupants;
}

}  // namespace cove
