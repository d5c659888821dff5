/*
 * Turns the authored children of a graph's object into nodes with directed connections, and
 * answers questions of distance and reach on them. Nodes sit in a vector, and a map leads from id
 * to index, so ids may be sparse or negative.
 */
#include "park/graph/node_map.h"

#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "park/graph/graph_authoring.h"

namespace cove {

NodeMap::NodeMap(const Object& graph) {
  const Object* nodes = graph.FindChild("Nodes");
  const Object* connections = graph.FindChild("Connections");
  if (nodes == nullptr || connections == nullptr) return;
  // Nodes come first, since AddConnection drops a link when either end is not yet known.
  for (const Object* child : nodes->Children()) AddNode(*child);
  for (const Object* child : connections->Children()) AddConnection(*child);
}

void NodeMap::AddNode(const Object& object) {
  const auto* node = object.Get<GraphNode>();
  if (node == nullptr) return;
  // A repeated id keeps its first index but takes the later object's data: ids 5, 8, 5 give two
  // nodes, with 5 at index 0 and placed where the third object stands.
  const auto [entry, isNew] = _indexOf.try_emplace(node->nodeID, _nodes.size());
  if (isNew) _nodes.emplace_back();
  _nodes[entry->second] = {node->nodeID, object.Position(), object.Rotation()};
}

void NodeMap::AddConnection(const Object& object) {
  const auto* link = object.Get<GraphConnection>();
  if (link == nullptr || !Contains(link->nodeIDA) || !Contains(link->nodeIDB)) return;

  std::vector<Vec3> bends;
  for (const Object* bend : object.Children()) bends.push_back(bend->Position());
  // A bidirectional link passes both tests and becomes two connections. The one from B to A gets
  // the bends in reverse, so bends 1, 2, 3 are walked as 3, 2, 1.
  if (link->connectionType != GraphConnectionTypes::UnidirectionalBToA) {
    (*this)[link->nodeIDA].AddConnection(link->nodeIDB, link->disabled, link->speedWeight, bends);
  }
  if (link->connectionType != GraphConnectionTypes::UnidirectionalAToB) {
    (*this)[link->nodeIDB].AddConnection(link->nodeIDA, link->disabled, link->speedWeight,
                                         {bends.rbegin(), bends.rend()});
  }
}

std::size_t NodeMap::IndexOf(int id) const {
  const auto found = _indexOf.find(id);
  if (found == _indexOf.end()) throw std::out_of_range(fmt::format("the graph has no node {}", id));
  return found->second;
}

int NodeMap::ClosestTo(Vec3 position) const {
  int closest = PathNode::kNone;
  float least = std::numeric_limits<float>::infinity();
  for (const PathNode& node : _nodes) {
    if (const float distance = glm::distance(node.position, position); distance < least) {
      least = distance;
      closest = node.nodeID;
    }
  }
  return closest;
}

// A breadth-first search in which `reached` is both queue and record. It is walked by index
// because push_back may move its elements. `seen` admits each node once, which ends the search on
// loops. A node always leads to itself, and an unknown target gives false.
bool NodeMap::Leads(int fromId, int toId) const {
  std::vector<bool> seen(_nodes.size());
  std::vector<std::size_t> reached{IndexOf(fromId)};
  for (std::size_t i = 0; i < reached.size(); ++i) {
    const PathNode& node = _nodes[reached[i]];
    if (node.nodeID == toId) return true;
    for (const PathConnection& connection : node.connections) {
      const std::size_t next = IndexOf(connection.connectedNodeID);
      if (connection.disabled || seen[next]) continue;
      seen[next] = true;
      reached.push_back(next);
    }
  }
  return false;
}

// `from` is a copy that moves along the bends: from (0,0,0) over (3,0,0) to (3,4,0) gives 3 + 4 =
// 7.
float LengthOf(const PathConnection& connection, Vec3 from, Vec3 to) {
  float length = 0;
  for (const Vec3& bend : connection.subnodes) {
    length += glm::distance(from, bend);
    from = bend;
  }
  return length + glm::distance(from, to);
}

}  // namespace cove
