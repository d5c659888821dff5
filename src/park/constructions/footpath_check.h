#pragma once

#include <span>
#include <vector>

#include "park/graph/graph_check.h"

namespace cove {

/// Tests a node against both of the guests' graphs, starting from the node in front of the entrance.
class FootpathCheck {
 public:
  explicit FootpathCheck(const ContentCheck& check);

  /// Guests can get there.
  void ExpectGoal(int id) const;
  /// Guests can go on from there.
  void ExpectStart(int id) const;
  /// Both.
  void ExpectStop(int id) const;
  void ExpectStops(std::span<const int> ids) const;
  /// Guests who appear at that point can go on, and can come back to it.
  void ExpectStopNear(Vec3 position) const;
  /// Guests can get from the node to every slot of the line, and move up in it.
  void ExpectQueue(int fromId, std::span<const int> slotIds) const;

 private:
  void ExpectRoute(int fromId, int toId) const;

  std::vector<GraphCheck> _graphs;
  int _hub = 0;
};

}  // namespace cove
