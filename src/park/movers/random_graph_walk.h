#pragma once

#include "engine/core/routine.h"
#include "park/graph/waypoint_graph.h"
#include "park/movers/abstract_moving_object.h"

namespace cove {

/// Sends a mover from one random node to the next for ever, with a rest at each.
class RandomGraphWalk final : public Component {
 public:
  Handle<AbstractMovingObject> abstractMovingObject;
  /// Seconds of rest.
  float delayNextNode = 2;
  /// At each arrival, and at each departure.
  Signal<> OnStayDelayToNextMove;
  Signal<> OnMove;

  /// Sets off now, cutting a rest short.
  void Move();
  /// Halts the mover until the next `Move`.
  void Stop();
  int GetRandomNode() const;
  void SetAbstractMoving(AbstractMovingObject& mover);
  void SetDelayPerNode(float delay) { delayNextNode = delay; }
  /// Both of the above, and then `Move`.
  void SetObjectAndDelay(AbstractMovingObject& mover, float delay);

  void Describe(Fields& fields) override;

 private:
  void OnFirstRun() override;
  void Rest();

  Handle<WaypointGraph> _graph;
  RoutineHandle _rest;
};

}  // namespace cove
