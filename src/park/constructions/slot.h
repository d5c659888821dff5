#pragma once

#include <deque>

#include "engine/core/signal.h"
#include "park/movers/abstract_moving_object.h"

namespace cove {

struct Line;
struct SlotIDDataList;

/// A place for one mover, at a node of its graph.
struct Place : Tracked {
  /// Whoever holds it, on the way there or standing on it.
  Handle<AbstractMovingObject> movingObject;
  int nodeId = 0;
  /// The occupant has arrived.
  bool isObjectInNode = false;
  /// The construction's level does not include it yet.
  bool isLocked = true;
  bool isReserved = false;

  bool IsFree() const { return !isLocked && !isReserved && !movingObject && !isObjectInNode; }
  /// Promises it to a mover that is on its way.
  void Reserve(AbstractMovingObject& mover) {
    movingObject = &mover;
    isReserved = true;
  }
  /// Takes it for a mover that counts as being there.
  void Occupy(AbstractMovingObject& mover) {
    Reserve(mover);
    isObjectInNode = true;
  }
  /// Leaves the lock as it is.
  void Clean() {
    movingObject = nullptr;
    isObjectInNode = isReserved = false;
  }
  void Open() {
    Clean();
    isLocked = false;
  }
};

/// A standing place in a queue.
struct Slot final : Place {
  Line* parentLine = nullptr;
};

/// A queue. Its first slot is its head.
struct Line final {
  Line() = default;
  explicit Line(const SlotIDDataList& data) { Lay(data); }
  Line(const Line&) = delete;
  Line& operator=(const Line&) = delete;

  /// Takes the record's closed flag, and a locked slot for each of its nodes.
  void Lay(const SlotIDDataList& data);
  /// Null when there is none.
  Slot* FirstFreeSlot();
  int FreeSlotCount() const;
  int SlotCount() const { return static_cast<int>(slots.size()); }
  void LockAllSlot();
  /// Cleans every slot, and gives those who held one, in their order.
  std::vector<AbstractMovingObject*> TakeOccupants();

  std::deque<Slot> slots;
  /// Its number within its construction.
  int index = 0;
  /// Nobody is sent to a closed line.
  bool isClosed = true;
  // The owning construction keeps these up to date.
  Reactive<int> currentAvailableSlot;
  Reactive<int> currentGuestInQueue;
};

inline void AddTo(Reactive<int>& count, int amount) { count.Set(count.Get() + amount); }

}  // namespace cove
