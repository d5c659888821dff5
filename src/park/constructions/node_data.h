#pragma once

#include <vector>

#include "engine/content/asset.h"

// The assets by which the content names nodes of a graph. content/lib/graph.lua makes them from node names.
namespace cove {

struct NodeIdData final : Asset {
  int number = 0;

  void Describe(Fields& fields) override { fields.Required("number", number); }
};

/// The nodes of one line, head first, or any other list of nodes.
struct SlotIDDataList final : Asset {
  std::vector<int> slotDataList;
  bool isClosed = true;

  void Describe(Fields& fields) override {
    fields.Required("slotDataList", slotDataList);
    fields("isClosed", isClosed);
    fields.Expect(!slotDataList.empty(), "slotDataList needs at least one node");
  }
};

/// The nodes of the attraction in one section of the park.
struct SectionNodeData final : Asset {
  /// Where a guest pays before joining the queue.
  const NodeIdData* ticketBoothNode = nullptr;
  /// Where riders reappear.
  const NodeIdData* outNode = nullptr;
  const SlotIDDataList* slotIdDataList = nullptr;

  void Describe(Fields& fields) override {
    fields.Required("ticketBoothNode", ticketBoothNode);
    fields.Required("outNode", outNode);
    fields.Required("slotIdDataList", slotIdDataList);
  }
};

}  // namespace cove
