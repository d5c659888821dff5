/*
 * Reads the movers' content fields; a walker that names its own graph is given that graph while
 * being described.
 */
#include "park/movers/walkers.h"

namespace cove {

void ChickenMan::Describe(Fields& fields) {
  AbstractMovingObject::Describe(fields);
  fields("bubblePos", bubblePos);
}

void WalkerOnOwnGraph::Describe(Fields& fields) {
  AbstractMovingObject::Describe(fields);
  Handle<WaypointGraph> graph;
  fields(_field, graph);
  SetGraph(graph);
}

}  // namespace cove
