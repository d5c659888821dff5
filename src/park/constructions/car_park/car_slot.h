#pragma once

#include <deque>
#include <vector>

#include "engine/content/asset.h"
#include "park/constructions/slot.h"

namespace cove {

/// A parking place on the ground.
struct CarSlot final : Place {
  /// Where a leaving car reverses to.
  int backwardNodeId = 0;
};

struct CarParkLine {
  std::deque<CarSlot> slots;
  int index = 0;
  bool isClosed = true;
  /// The places that were open when the park was loaded.
  Reactive<int> currentAvailableSlot;
};

struct CarSlotID {
  int nodeID = 0;
  int backwardNodeID = 0;

  void Describe(Fields& fields) {
    fields.Required("nodeID", nodeID);
    fields.Required("backwardNodeID", backwardNodeID);
  }
};

/// Parking places, in the order in which they open.
struct SlotIDCarParckDataList final : Asset {
  std::vector<CarSlotID> carSlotIds;
  bool isClosed = true;

  void Describe(Fields& fields) override {
    fields.Required("carSlotIds", carSlotIds);
    fields("isClosed", isClosed);
  }
};

}  // namespace cove
