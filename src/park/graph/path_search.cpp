/*
 * Runs an A* search one node at a time and turns its result into waypoints. `Begin` resets the
 * marks in the nodes and opens the start; the caller then repeats `Expand` until `IsOver`, and
 * `TracePath` follows the parent ids back from the target. If either end has no node, nothing is
 * opened, so the search is over at once and its path is empty.
 */
#include "park/graph/path_search.h"

#include <algorithm>

namespace cove {

void PathSearch::Begin(Vec3 origin, Vec3 target) {
  _openNodes.clear();
  _current = nullptr;
  _found = false;
  const int startId = _nodes.ClosestTo(origin);
  const int targetId = _nodes.ClosestTo(target);
  if (startId == PathNode::kNone || targetId == PathNode::kNone) return;

  for (PathNode& node : _nodes.All()) node.ResetPathfindingVars();
  _target = &_nodes[targetId];
  _openNodes.push_back(&_nodes[startId]);
}

void PathSearch::Expand() {
  // At least one node must be open here, or there is no cheapest one to dereference.
  const auto cheapest = std::ranges::min_element(_openNodes, {}, &PathNode::FCost);
  PathNode& current = **cheapest;
  _openNodes.erase(cheapest);
  current.visit = PathNode::Visit::Closed;
  _current = &current;
  _found = _current == _target;
  if (_found) return;

  for (const PathConnection& connection : current.connections) {
    if (connection.disabled) continue;
    PathNode& neighbour = _nodes[connection.connectedNodeID];
    // The start is closed first, so it never gets a parent; that is where `TracePath` ends its
    // walk.
    if (neighbour.visit == PathNode::Visit::Closed) continue;

    // The cost is length over weight: 100 units at weight 2 cost 50.
    const float g = current.gCost + LengthOf(connection, current.position, neighbour.position) / connection.speedWeight;
    const float h = glm::distance(neighbour.position, _target->position);
    if (neighbour.visit == PathNode::Visit::Unseen) {
      neighbour.visit = PathNode::Visit::Open;
      _openNodes.push_back(&neighbour);
    } else if (neighbour.FCost() <= g + h) {
      continue;
    }
    neighbour.gCost = g;
    neighbour.hCost = h;
    neighbour.parentNodeID = current.nodeID;
  }
}

Path PathSearch::TracePath(Vec3 targetPosition, bool clampToEndNode) {
  _path.clear();
  if (!_found) return {};
  if (!clampToEndNode) _path.push_back({targetPosition});

  // The list is built from the end. For a way from 1 to 2 with the bends a and b it holds the
  // exact target, 2, b, a, 1 before it is reversed.
  const PathNode* node = _target;
  while (node->parentNodeID != PathNode::kNone) {
    const PathNode& parent = _nodes[node->parentNodeID];
    const PathConnection* way = parent.ConnectionTo(node->nodeID);
    // It was removed while the search was paused.
    if (way == nullptr) return {};
    _path.push_back({node->position, way->speedWeight});
    for (auto bend = way->subnodes.rbegin(); bend != way->subnodes.rend(); ++bend) {
      _path.push_back({*bend, way->speedWeight});
    }
    node = &parent;
  }
  _path.push_back({node->position});
  std::ranges::reverse(_path);
  return _path;
}

}  // namespace cove
