/*
 * Moves an object along the paths it gets from its graph. An order goes through `RequestPath` to
 * the graph, whose answer comes back in a later frame to `FindPathCallback` and replaces the
 * waypoints. From then on `OnFrame` calls `Steer`, which moves towards `_waypoints[_next]`, and
 * the last waypoint leads to `Arrive`. That runs the arrival callback and then carries out an
 * order held back by `GotoPoint`.
 */
#include "park/movers/abstract_moving_object.h"

#include <algorithm>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "park/graph/waypoint_graph.h"

namespace cove {

namespace {

constexpr float kArrivalDistance = 0.1F;
/// The share of a turn that is made for each unit of the way.
constexpr float kTurnRate = 0.5F;

}  // namespace

void AbstractMovingObject::Describe(Fields& fields) {
  fields("MAX_SPEED", MAX_SPEED);
  fields("ACCELERATION", ACCELERATION);
  fields("debugMode", debugMode);
}

WaypointGraph* AbstractMovingObject::Graph() const { return static_cast<WaypointGraph*>(_graph.Get()); }

void AbstractMovingObject::SetGraph(WaypointGraph* graph) { _graph = graph; }

void AbstractMovingObject::GotoPoint(int ID, Owner owner, Callback OnCompleteMove) {
  // A mover that only waits for a path is not walking, so its new request goes out at once; both
  // paths will come, and the later one replaces the earlier.
  if (!IsWalking()) {
    GotoPoint2(ID, owner, std::move(OnCompleteMove));
    return;
  }
  _tempID = ID;
  _movingOrder = MovingOrder{ID, {owner, std::move(OnCompleteMove)}};
  _arrival = {};
}

void AbstractMovingObject::GotoPoint2(int ID, Owner owner, Callback OnCompleteMove) {
  _tempID = ID;
  _movingOrder.reset();
  if (!_graph || !Graph()->nodes.Contains(ID)) {
    // An unknown node is reported like a path that was not found: the new callback is dropped, and
    // a walk in progress goes on.
    FindPathCallback({});
    return;
  }
  RequestPath(Graph()->GetNodePositon(ID), {owner, std::move(OnCompleteMove)});
}

void AbstractMovingObject::GotoPosition(Vec3 targetPos, Owner owner, Callback OnCompleteMove) {
  if (!_graph) {
    FindPathCallback({});
    return;
  }
  RequestPath(targetPos, {owner, std::move(OnCompleteMove)});
}

void AbstractMovingObject::StopWalking() {
  ++_stops;
  // Outdated answers return before they lower this count, so it has to be cleared here.
  _awaitedPaths = 0;
  _next = _waypoints.size();
  _movingOrder.reset();
  _arrival = {};
  _speed = 0;
  realSpeed.Set(0);
  OnHalt();
}

void AbstractMovingObject::RequestPath(Vec3 target, Arrival arrival) {
  if (arrival.callback) _arrival = std::move(arrival);
  ++_awaitedPaths;
  Graph()->PathFindWithPos(Position(), target, this, [this, stops = _stops](Path path) {
    if (stops != _stops) return;
    --_awaitedPaths;
    FindPathCallback(path);
  });
}

void AbstractMovingObject::FindPathCallback(Path path) {
  if (path.empty()) {
    LogError("Path to target position not found! {} ID: {}", GetObject().Name(), _tempID);
    if (!IsUnderWay()) OnHalt();
    return;
  }
  _waypoints.assign(path.begin(), path.end());
  _next = 0;
  _steeredTo.reset();
  OnSetOff();
}

void AbstractMovingObject::OnFrame() {
  if (IsWalking()) {
    Steer(Time().Delta());
  } else {
    _speed = 0;
    realSpeed.Set(0);
  }
}

void AbstractMovingObject::Steer(float seconds) {
  const Waypoint waypoint = _waypoints[_next];
  // Each frame closes a share of the gap to the top speed. With 50, an acceleration of 5 and
  // frames of 0.02 seconds the share is 0.1, so the speed goes 0, 5, 9.5. The clamp keeps a frame
  // longer than 0.2 seconds from overshooting.
  _speed += (MAX_SPEED - _speed) * std::clamp(seconds * static_cast<float>(ACCELERATION), 0.0F, 1.0F);
  _speed = std::max(std::min(_speed, MAX_SPEED), 0.0F);

  Object& object = GetObject();
  const Pose& pose = object.WorldPose();
  const Vec3 way = waypoint.position - pose.position;
  const float distance = glm::length(way);
  const float step = seconds * waypoint.speed * _speed;
  // At distance 0 there is no direction to face, and the division below would fail.
  if (distance > 0) {
    // An empty `_steeredTo` differs from every position, so a new waypoint has the heading worked
    // out afresh, as does a move made by anything else.
    if (_steeredTo != pose.position) _heading = LookRotation(way);
    // A step that would pass the waypoint ends on it, and the rest of the step is dropped.
    _steeredTo = step < distance ? pose.position + way * (step / distance) : waypoint.position;
    object.SetPositionAndRotation(*_steeredTo, Blend(pose.rotation, _heading, _speed * kTurnRate * seconds));
  }
  realSpeed.Set(_speed * waypoint.speed);
  // `IsWalking` is asked again because a stop during this step puts `_next` at the end, and
  // `NextWaypoint` would carry it beyond.
  if (distance - step < kArrivalDistance && IsWalking()) NextWaypoint();
}

void AbstractMovingObject::NextWaypoint() {
  ++_next;
  _steeredTo.reset();
  // While another path is on its way, the callback is meant for the end of that one.
  if (!IsUnderWay()) Arrive();
}

void AbstractMovingObject::Arrive() {
  const int stops = _stops;
  // Both are taken out before the callback runs, since it may give a new order that fills them
  // again.
  const Arrival arrival = std::exchange(_arrival, {});
  std::optional<MovingOrder> order = std::exchange(_movingOrder, std::nullopt);
  if (arrival.callback && arrival.owner.IsAlive()) arrival.callback();
  // A stop from within the callback also cancels the order that was held back, and has already
  // called `OnHalt`.
  if (stops != _stops) return;
  if (order) GotoPoint2(order->NodeId, order->arrival.owner, std::move(order->arrival.callback));
  if (!IsUnderWay()) OnHalt();
}

}  // namespace cove
