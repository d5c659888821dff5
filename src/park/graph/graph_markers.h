#pragma once

#include "engine/scene/world.h"
#include "park/graph/waypoint_graph.h"

// Each of these stands on the object of one graph, so that its walkers can find it.
namespace cove {

class GuestPath final : public Component {};
class GuestPathSecond final : public Component {};
class CarPath final : public Component {};
class ChickenPath final : public Component {};
class ChickenManPath final : public Component {};
class FishermanPath final : public Component {};
class SecurityPath final : public Component {};
class ShipPath final : public Component {};

/// Null when no graph carries that marker.
template <class Marker>
WaypointGraph* FindGraph() {
  const Component* marker = FindByType<Marker>();
  return marker != nullptr ? marker->Get<WaypointGraph>() : nullptr;
}

}  // namespace cove
