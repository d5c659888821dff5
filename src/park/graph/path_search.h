#pragma once

#include <span>
#include <vector>

#include "park/graph/node_map.h"

namespace cove {

struct Waypoint {
  Vec3 position{0};
  /// Multiplies a mover's speed while it heads for this point.
  float speed = 1;

  friend bool operator==(const Waypoint&, const Waypoint&) = default;
};

/// Empty when no path was found. It is only good during the call that it is handed to.
using Path = std::span<const Waypoint>;

/// An A* search that can be left after any step and taken up again. It keeps its working values in the nodes, so a
/// graph has room for one at a time, and reuses its memory from one search to the next.
class PathSearch {
 public:
  explicit PathSearch(NodeMap& nodes) : _nodes(nodes) {}

  /// From the node nearest to `origin` to the one nearest to `target`.
  void Begin(Vec3 origin, Vec3 target);
  bool IsOver() const { return _found || _openNodes.empty(); }
  /// The node closed last; null before the first step.
  const PathNode* Current() const { return _current; }
  /// Closes the cheapest open node, the earliest among equals, and opens its neighbours.
  void Expand();
  /// The result of a search that is over. Unless clamped, it goes on from the last node to the exact target.
  Path TracePath(Vec3 targetPosition, bool clampToEndNode);

 private:
  NodeMap& _nodes;
  std::vector<PathNode*> _openNodes;
  const PathNode* _target = nullptr;
  const PathNode* _current = nullptr;
  bool _found = false;
  std::vector<Waypoint> _path;
};

}  // namespace cove
