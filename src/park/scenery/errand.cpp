/*
 * Supplies the steps from which the scenery's stories are built: awaitable walks and voyages,
 * switching of props, and a route test for the content check.
 */
#include "park/scenery/errand.h"

#include <utility>

#include "engine/motion/animator.h"
#include "park/graph/graph_check.h"
#include "park/movers/abstract_moving_object.h"

namespace cove {

// The handles are taken by value because the routine lives on across frames, after the caller's
// arguments may be gone.
Routine WalkTo(Handle<AbstractMovingObject> mover, int node) {
  mover->GotoPoint(node);
  while (mover->IsUnderWay()) co_await NextFrame{};
}

Routine SailTo(Handle<AbstractMovingObject> boat, int node, Handle<AbstractMovingObject> passenger) {
  boat->GotoPoint(node);
  while (boat->IsUnderWay()) {
    // The passenger is placed after the wait, so the last pass still puts him where the boat has
    // stopped.
    co_await NextFrame{};
    passenger->GetObject().SetPositionAndRotation(boat->Position(), boat->GetObject().Rotation());
  }
}

void Show(const std::vector<Handle<Object>>& props) {
  for (const Handle<Object>& prop : props) prop->SetActive(true);
}

void Hide(const std::vector<Handle<Object>>& props) {
  for (const Handle<Object>& prop : props) prop->SetActive(false);
}

void CheckRound(const GraphCheck& graph, const std::vector<int>& nodes) {
  // Nodes 2, 5, 8 are tested as 2 to 5, 5 to 8 and 8 to 2. An empty list tests nothing.
  for (std::size_t i = 0; i < nodes.size(); ++i) graph.ExpectRoute(nodes[i], nodes[(i + 1) % nodes.size()]);
}

void WalkerAnimation::Check(const ContentCheck& check) const {
  const auto* animator = GetObject().GetInChildren<Animator>();
  check.Expect(Get<AbstractMovingObject>() != nullptr, "it needs a mover beside it");
  check.Expect(animator != nullptr && animator->HasState("Idle") && animator->HasState("Walk"),
               R"(it needs an Animator with the states "Idle" and "Walk")");
}

void WalkerAnimation::OnFrame() {
  const bool isWalking = Get<AbstractMovingObject>()->IsUnderWay();
  // The animator is told only when the state changes, as playing it every frame could restart the
  // clip.
  if (isWalking != std::exchange(_isWalking, isWalking)) {
    GetObject().GetInChildren<Animator>()->Play(isWalking ? "Walk" : "Idle");
  }
}

}  // namespace cove
