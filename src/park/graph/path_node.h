#pragma once

#include <vector>

#include "engine/core/math.h"

namespace cove {

/// The way from one node to a neighbour.
struct PathConnection {
  int connectedNodeID = -1;
  /// Searches pass it over.
  bool disabled = false;
  float speedWeight = 1;
  /// The bends, from the owning node towards the connected one.
  std::vector<Vec3> subnodes;
};

struct PathNode {
  static constexpr int kNone = -1;
  enum class Visit { Unseen, Open, Closed };

  int nodeID = kNone;
  Vec3 position{0};
  Quat Quaternion = kNoRotation;
  /// In the order in which they were first added, which decides between equally good paths.
  std::vector<PathConnection> connections;

  // The working values of the search.
  float gCost = 0;
  float hCost = 0;
  int parentNodeID = kNone;
  Visit visit = Visit::Unseen;

  /// Null when there is none to that node.
  const PathConnection* ConnectionTo(int connectedNodeID) const;
  /// Replaces the one to that node, if there is one.
  void AddConnection(int connectedNodeID, bool disabled, float speedWeight, std::vector<Vec3> subnodes);

  // These do nothing when there is no such connection.
  void UpdateConnection(int connectedNodeID, bool isDisabled, float speedWeight, std::vector<Vec3> subnodes);
  void DisableConnection(int connectedNodeID);
  void EnableConnection(int connectedNodeID);
  void SetConnectionSpeedWeight(int nodeToID, float speedWeight);
  void RemoveConnection(int connectedNodeID);

  void ResetPathfindingVars() {
    gCost = hCost = 0;
    parentNodeID = kNone;
    visit = Visit::Unseen;
  }
  float FCost() const { return gCost + hCost; }
};

}  // namespace cove
