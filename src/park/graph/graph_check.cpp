/*
 * Builds its own NodeMap from the authored objects and reports ids or routes that the graph lacks.
 */
#include "park/graph/graph_check.h"

#include <fmt/format.h>

#include "park/graph/graph_authoring.h"

namespace cove {

GraphCheck::GraphCheck(const ContentCheck& check, const Component* graph) : _check(check) {
  check.Expect(graph != nullptr, "the scene lacks a graph on which this names nodes");
  _graph = &graph->GetObject();
  _nodes = NodeMap(*_graph);
}

void GraphCheck::ExpectNode(int id) const {
  if (!_nodes.Contains(id)) _check.Expect(false, fmt::format("the graph \"{}\" has no node {}", _graph->Name(), id));
}

void GraphCheck::ExpectRoute(int fromId, int toId) const {
  // Both ids are tested before the route, because Leads throws on an unknown start.
  ExpectNode(fromId);
  ExpectNode(toId);
  if (_nodes.Leads(fromId, toId)) return;
  _check.Expect(false,
                fmt::format("the graph \"{}\" has no way from {} to {}", _graph->Name(), Spell(fromId), Spell(toId)));
}

// NodeMap keeps no object names, so the authored nodes are searched. An id that none of them has
// is spelled as the bare number.
std::string GraphCheck::Spell(int id) const {
  for (const GraphNode* node : _graph->GetAllInChildren<GraphNode>(Among::All)) {
    if (node->nodeID == id) return fmt::format("\"{}\" ({})", node->GetObject().Name(), id);
  }
  return std::to_string(id);
}

}  // namespace cove
