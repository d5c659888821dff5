#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "park/graph/path_node.h"

namespace cove {

class Object;

/// A graph's nodes by id, in the order in which the ids first appeared. Their number never changes.
class NodeMap {
 public:
  NodeMap() = default;
  /// Reads the children "Nodes" and "Connections" of a graph's object; empty when one of them is missing.
  explicit NodeMap(const Object& graph);

  std::span<PathNode> All() { return _nodes; }
  std::span<const PathNode> All() const { return _nodes; }
  bool Contains(int id) const { return _indexOf.contains(id); }
  /// Throws when there is no such node.
  PathNode& operator[](int id) { return _nodes[IndexOf(id)]; }
  const PathNode& operator[](int id) const { return _nodes[IndexOf(id)]; }

  /// The first of the nearest; `PathNode::kNone` when there are no nodes.
  int ClosestTo(Vec3 position) const;
  /// Whether enabled connections lead from the one node to the other.
  bool Leads(int fromId, int toId) const;

 private:
  std::size_t IndexOf(int id) const;
  void AddNode(const Object& object);
  void AddConnection(const Object& object);

  std::vector<PathNode> _nodes;
  std::unordered_map<int, std::size_t> _indexOf;
};

/// The length of a connection that leaves `from` and ends at `to`, through all its bends.
float LengthOf(const PathConnection& connection, Vec3 from, Vec3 to);

}  // namespace cove
