/*
 * Sends movers to reserved slots and closes the gap when a line's head leaves.
 */
#include "park/constructions/abstract_contruction.h"

namespace cove {

void AbstractContruction::ReOrderLine(Line& line) {
  // The head is emptied first, so that its mover is not gathered with those still waiting.
  CleanSlot(line.slots.front());
  const std::vector<AbstractMovingObject*> waiting = line.TakeOccupants();
  for (std::size_t i = 0; i < waiting.size(); ++i) SendToSlot(*waiting[i], line.slots[i]);
  line.currentAvailableSlot.Set(line.SlotCount() - static_cast<int>(waiting.size()));
}

void AbstractContruction::SendToSlot(AbstractMovingObject& mover, Slot& slot) {
  slot.Reserve(mover);
  mover.GotoPoint(slot.nodeId, this, [this, &slot] { OnReachedSlot(slot); });
}

}  // namespace cove
