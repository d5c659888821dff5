#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "park/graph/node_map.h"

namespace cove {

/// Tests the node ids that a component names against a graph, while the content is being checked.
class GraphCheck {
 public:
  /// `graph` is any component of the graph's object; that there is none is a fault.
  GraphCheck(const ContentCheck& check, const Component* graph);
  /// For the scene's graph with that marker.
  template <class Marker>
  static GraphCheck Of(const ContentCheck& check) {
    return {check, check.Root().GetInChildren<Marker>(Among::All)};
  }

  void ExpectNode(int id) const;
  /// Both exist, and a mover can get from the one to the other.
  void ExpectRoute(int fromId, int toId) const;
  const NodeMap& Nodes() const { return _nodes; }

 private:
  /// With the name of its object, which is easier to find in the content than its id.
  std::string Spell(int id) const;

  const ContentCheck& _check;
  const Object* _graph = nullptr;
  NodeMap _nodes;
};

}  // namespace cove
