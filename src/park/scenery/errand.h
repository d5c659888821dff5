#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "engine/scene/component.h"

// What the stories of the park's people are written with.
namespace cove {

class AbstractMovingObject;
class GraphCheck;

/// Ends when the mover has come to a stand.
Routine WalkTo(Handle<AbstractMovingObject> mover, int node);
/// The same, with a passenger who stands in the boat meanwhile.
Routine SailTo(Handle<AbstractMovingObject> boat, int node, Handle<AbstractMovingObject> passenger);

void Show(const std::vector<Handle<Object>>& props);
void Hide(const std::vector<Handle<Object>>& props);

/// Tests that the graph leads from each node to the next, and from the last back to the first.
void CheckRound(const GraphCheck& graph, const std::vector<int>& nodes);

/// Plays "Walk" on the animator on or below its object while the mover beside it moves, and "Idle" otherwise.
class WalkerAnimation final : public Component {
 public:
  void Check(const ContentCheck& check) const override;

 private:
  void OnFrame() override;

  bool _isWalking = false;
};

}  // namespace cove
