#pragma once

#include "engine/scene/component.h"
#include "park/constructions/slot.h"
#include "state/kinds.h"

namespace cove {

/// The base of every construction that keeps places for movers: the car park, the entrance and the attractions.
class AbstractContruction : public Component {
 public:
  ConstructionType constructionType;

  /// Whether a mover that arrives now can get a place.
  virtual bool HasEmptySlot() const = 0;
  /// The slot that it should take; null when there is none.
  virtual Slot* GetEmptySlotOnGround() = 0;
  /// Drops whoever holds the head of the line, and moves everybody else up.
  virtual void ReOrderLine(Line& line);

  static bool CheckConditionOfSlot(const Slot& slot) { return slot.IsFree(); }
  static void CleanSlot(Slot& slot) { slot.Clean(); }
  static void OpenSlot(Slot& slot) { slot.Open(); }

  void Describe(Fields& fields) override { fields("constructionType", constructionType); }

 protected:
  explicit AbstractContruction(ConstructionType type) : constructionType(type) {}

  /// Builds the lines, with every slot locked.
  virtual void CreateSlotFromData() = 0;
  /// Unlocks what the stored level allows.
  virtual void OpenSlotOnStart() = 0;

  /// Reserves the slot and sends the mover there.
  void SendToSlot(AbstractMovingObject& mover, Slot& slot);
  virtual void OnReachedSlot(Slot& slot) { slot.isObjectInNode = true; }
};

}  // namespace cove
