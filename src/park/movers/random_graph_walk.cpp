/*
 * Keeps a mover walking in a loop: Move picks a node, arrival calls Rest, and the rest's timer
 * calls Move again. At most one timer is kept, in _rest.
 */
#include "park/movers/random_graph_walk.h"

#include "engine/core/random.h"

namespace cove {

void RandomGraphWalk::Describe(Fields& fields) {
  fields("graph", _graph);
  fields("abstractMovingObject", abstractMovingObject);
  fields("delayNextNode", delayNextNode);
}

void RandomGraphWalk::OnFirstRun() {
  if (abstractMovingObject) SetAbstractMoving(*abstractMovingObject);
  Move();
}

void RandomGraphWalk::SetAbstractMoving(AbstractMovingObject& mover) {
  abstractMovingObject = &mover;
  // The mover's graph replaces one set in the fields; a later change of the mover's graph is not
  // followed.
  _graph = mover.Graph();
}

void RandomGraphWalk::SetObjectAndDelay(AbstractMovingObject& mover, float delay) {
  SetAbstractMoving(mover);
  SetDelayPerNode(delay);
  Move();
}

int RandomGraphWalk::GetRandomNode() const {
  const std::span<const PathNode> nodes = _graph->nodes.All();
  // Needs at least one node, which Move checks first. The node just reached may be drawn again.
  return nodes[Random().Index(nodes.size())].nodeID;
}

void RandomGraphWalk::Move() {
  if (!_graph || _graph->nodes.All().empty()) return;
  // Without this, a Move during a rest would leave the old timer to fire a second one.
  _rest.Stop();
  OnMove.Emit();
  const int node = GetRandomNode();
  if (abstractMovingObject) abstractMovingObject->GotoPoint(node, this, [this] { Rest(); });
}

void RandomGraphWalk::Stop() {
  _rest.Stop();
  if (abstractMovingObject) abstractMovingObject->StopWalking();
}

void RandomGraphWalk::Rest() {
  OnStayDelayToNextMove.Emit();
  _rest = After(this, Seconds(delayNextNode), [this] { Move(); });
}

}  // namespace cove
