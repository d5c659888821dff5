/*
 * Edits a node's outgoing connections, each found by the id of its neighbour. Only this node's
 * side changes, so a two-way link has to be edited at both nodes.
 */
#include "park/graph/path_node.h"

#include <algorithm>

namespace cove {

namespace {

// Serves const and mutable lists alike. The pointer goes into the vector, so adding or removing
// connections may invalidate it.
auto* Find(auto& connections, int nodeID) {
  const auto found = std::ranges::find(connections, nodeID, &PathConnection::connectedNodeID);
  return found != connections.end() ? &*found : nullptr;
}

}  // namespace

const PathConnection* PathNode::ConnectionTo(int connectedNodeID) const { return Find(connections, connectedNodeID); }

// A missing connection is first appended with default values, then filled by the update. An
// existing one is overwritten in place and so keeps its rank among equally good paths.
void PathNode::AddConnection(int connectedNodeID, bool disabled, float speedWeight, std::vector<Vec3> subnodes) {
  if (ConnectionTo(connectedNodeID) == nullptr) connections.push_back({connectedNodeID});
  UpdateConnection(connectedNodeID, disabled, speedWeight, std::move(subnodes));
}

void PathNode::UpdateConnection(int connectedNodeID, bool isDisabled, float speedWeight, std::vector<Vec3> subnodes) {
  if (auto* connection = Find(connections, connectedNodeID)) {
    *connection = {connectedNodeID, isDisabled, speedWeight, std::move(subnodes)};
  }
}

void PathNode::DisableConnection(int connectedNodeID) {
  if (auto* connection = Find(connections, connectedNodeID)) connection->disabled = true;
}

void PathNode::EnableConnection(int connectedNodeID) {
  if (auto* connection = Find(connections, connectedNodeID)) connection->disabled = false;
}

void PathNode::SetConnectionSpeedWeight(int nodeToID, float speedWeight) {
  if (auto* connection = Find(connections, nodeToID)) connection->speedWeight = speedWeight;
}

// The others keep their order, but a connection that is removed and added again goes to the end;
// disabling keeps its place.
void PathNode::RemoveConnection(int connectedNodeID) {
  std::erase_if(connections, [=](const PathConnection& other) { return other.connectedNodeID == connectedNodeID; });
}

}  // namespace cove
