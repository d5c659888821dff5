#pragma once

#include <optional>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "park/graph/path_search.h"

namespace cove {

class WaypointGraph;

/// The base of everything that walks, drives or swims over a `WaypointGraph`.
///
/// A mover has one arrival callback, and each order that brings one replaces it. The callback runs from the mover's
/// own frame, so it may hold a plain reference to the mover; whatever else it touches is its `owner`.
class AbstractMovingObject : public Component {
 public:
  /// Units a second, before the weight of the way.
  float MAX_SPEED = 50;
  int ACCELERATION = 5;
  /// Has the rest of its path drawn for a developer.
  bool debugMode = false;
  /// The present speed with the weight of the way; 0 while it stands.
  Reactive<float> realSpeed;

  WaypointGraph* Graph() const;
  void SetGraph(WaypointGraph* graph);
  void SetSpeed(float speed) { MAX_SPEED = speed; }
  float GetCurrentSpeed() const { return MAX_SPEED; }

  /// Goes to a node. A mover that is walking first ends that walk, without its callback; only the last order given
  /// meanwhile is carried out.
  void GotoPoint(int ID, Owner owner = Owner::None(), Callback OnCompleteMove = {});
  /// Goes to a node as soon as the path is known, whatever it is doing.
  void GotoPoint2(int ID, Owner owner = Owner::None(), Callback OnCompleteMove = {});
  /// The same to any point, by way of the node nearest to it.
  void GotoPosition(Vec3 targetPos, Owner owner = Owner::None(), Callback OnCompleteMove = {});
  /// Stands still where it is, and forgets its orders and its callback.
  void StopWalking();

  bool IsWalking() const { return _next < _waypoints.size(); }
  /// Walking, or waiting for a path.
  bool IsUnderWay() const { return IsWalking() || _awaitedPaths > 0; }
  Path RemainingWaypoints() const { return Path(_waypoints).subspan(_next); }

  void Describe(Fields& fields) override;

 protected:
  AbstractMovingObject() = default;

  /// A path has come.
  virtual void OnSetOff() {}
  /// It stands, with nowhere further to go.
  virtual void OnHalt() {}

 private:
  struct Arrival {
    Owner owner = Owner::None();
    Callback callback;
  };
  struct MovingOrder {
    int NodeId;
    Arrival arrival;
  };

  void OnFrame() final;

  void RequestPath(Vec3 target, Arrival arrival);
  void FindPathCallback(Path path);
  void Steer(float seconds);
  void NextWaypoint();
  void Arrive();

  std::vector<Waypoint> _waypoints;
  std::size_t _next = 0;
  float _speed = 0;
  /// The rotation that faces the next waypoint. It holds while the mover goes on from `_steeredTo` in a straight line.
  Quat _heading = kNoRotation;
  std::optional<Vec3> _steeredTo;

  Handle<Component> _graph;
  Arrival _arrival;
  std::optional<MovingOrder> _movingOrder;
  int _awaitedPaths = 0;
  /// Counts the calls of `StopWalking`, so that what was asked for before one is ignored after it.
  int _stops = 0;
  /// The node last asked for.
  int _tempID = 0;
};

}  // namespace cove
