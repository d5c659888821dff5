/*
 * Checks that guests can walk between nodes, in both of their graphs. Every test comes down to
 * `ExpectRoute`, and those for goals and starts use the node in front of the ticket entrance as
 * the other end.
 */
#include "park/constructions/footpath_check.h"

#include "park/constructions/entrance/ticket_entrance.h"
#include "park/graph/graph_markers.h"

namespace cove {

FootpathCheck::FootpathCheck(const ContentCheck& check)
    : _graphs{GraphCheck::Of<GuestPath>(check), GraphCheck::Of<GuestPathSecond>(check)} {
  const auto* entrance = check.Root().GetInChildren<TicketEntrance>(Among::All);
  check.Expect(entrance != nullptr, "guests cannot come here, as the scene has no TicketEntrance");
  _hub = entrance->PreNodeOfTicketEntrance->number;
}

void FootpathCheck::ExpectRoute(int fromId, int toId) const {
  for (const GraphCheck& graph : _graphs) graph.ExpectRoute(fromId, toId);
}

void FootpathCheck::ExpectGoal(int id) const { ExpectRoute(_hub, id); }

void FootpathCheck::ExpectStart(int id) const { ExpectRoute(id, _hub); }

void FootpathCheck::ExpectStop(int id) const {
  ExpectGoal(id);
  ExpectStart(id);
}

void FootpathCheck::ExpectStops(std::span<const int> ids) const {
  for (const int id : ids) ExpectStop(id);
}

void FootpathCheck::ExpectStopNear(Vec3 position) const {
  // The graphs may have different closest nodes; each one found is tested against both graphs.
  for (const GraphCheck& graph : _graphs) ExpectStop(graph.Nodes().ClosestTo(position));
}

void FootpathCheck::ExpectQueue(int fromId, std::span<const int> slotIds) const {
  for (std::size_t i = 0; i < slotIds.size(); ++i) {
    ExpectRoute(fromId, slotIds[i]);
    // Slots are listed head first, so moving up means going to the previous entry. From node 5
    // with slots 10, 11 and 12, this tests 5 to each slot, then 11 to 10 and 12 to 11.
    if (i > 0) ExpectRoute(slotIds[i], slotIds[i - 1]);
  }
}

}  // namespace cove
