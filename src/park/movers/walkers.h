#pragma once

#include <vector>

#include "park/graph/graph_markers.h"
#include "park/movers/abstract_moving_object.h"

// The movers that differ only in how they come by their graph.
namespace cove {

template <class Marker>
class WalkerOn : public AbstractMovingObject {
 private:
  void OnCreate() override { SetGraph(FindGraph<Marker>()); }
};

class Cashier final : public WalkerOn<GuestPath> {};
class Chicken final : public WalkerOn<ChickenPath> {};
class Fisherman final : public WalkerOn<FishermanPath> {};
class SecurityMan final : public WalkerOn<SecurityPath> {};
class Ship final : public WalkerOn<ShipPath> {};

class ChickenMan final : public WalkerOn<ChickenManPath> {
 public:
  /// Where his speech bubble is shown.
  Handle<Object> bubblePos;

  void Describe(Fields& fields) override;
};

/// A walker whose graph is named in the content, by the field `field`.
class WalkerOnOwnGraph : public AbstractMovingObject {
 public:
  void Describe(Fields& fields) override;

 protected:
  explicit WalkerOnOwnGraph(std::string_view field) : _field(field) {}

 private:
  std::string_view _field;
};

class Fisherman2 final : public WalkerOnOwnGraph {
 public:
  Fisherman2() : WalkerOnOwnGraph("boatWay") {}
};

class Boat final : public WalkerOnOwnGraph {
 public:
  Boat() : WalkerOnOwnGraph("boatWay") {}
};

class NPC final : public WalkerOnOwnGraph {
 public:
  NPC() : WalkerOnOwnGraph("graph") {}
};

/// A figure that strolls over the graph it is given when it is placed.
class Pet final : public AbstractMovingObject {
 public:
  void SetWay(WaypointGraph* graph) { SetGraph(graph); }

 private:
  void OnCreate() override { MAX_SPEED = 1; }
};

/// Keeps nothing: every mover steers itself.
class AbstractmovingManager final : public Component {
 public:
  void AddToList(AbstractMovingObject& /*mover*/) {}
};

}  // namespace cove
