/*
 * Plays an errand in which a keeper walks to the pond node, waits, shows the fish, walks back and
 * is hidden together with it. `FishingTrip` holds the steps, and each shop's `Story` strings them
 * together with `co_await`, so a step starts when the one before has finished. The shops differ in
 * when they send the reward and in which path type their check looks at.
 */
#include "park/scenery/stores.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/action_list.h"
#include "park/graph/graph_check.h"
#include "park/graph/waypoint_graph.h"
#include "park/movers/walkers.h"
#include "park/scenery/errand.h"
#include "presentation/bubbles/speakers.h"
#include "state/util.h"

namespace cove {
namespace {

constexpr float kFishingSeconds = 2;
constexpr float kSecondsAtDoor = 1;

}  // namespace

void FishingTrip::Describe(Fields& fields) {
  fields.Required("fishPondNodeID", _fishPondNodeID);
  fields.Required("beginNode", _beginNode);
  fields.Required("fish", _fish);
  fields("effectTakeFish", _effect);
}

void FishingTrip::Offer(Operations& operations) {
  operations("GoFishing", [this] { GoFishing(); });
}

Routine FishingTrip::WalkToPond() {
  // The keeper is inactive between errands, as `GoIn` hides it at the first run and at the end of
  // each story, so it is shown before it sets out.
  _keeper->GetObject().SetActive(true);
  co_await WalkTo(_keeper, _fishPondNodeID);
}

Routine FishingTrip::Fish() {
  co_await Seconds{kFishingSeconds};
  _fish->SetActive(true);
}

Routine FishingTrip::WalkHome() { return WalkTo(_keeper, _beginNode); }

void FishingTrip::GoIn() const { Hide({_fish, &_keeper->GetObject()}); }

void Store::Describe(Fields& fields) {
  FishingTrip::Describe(fields);
  fields.Required("fisherman", _keeper);
}

void Store::Check(const ContentCheck& check) const {
  CheckRound(GraphCheck::Of<FishermanPath>(check), {_beginNode, _fishPondNodeID});
}

Routine Store::Story() {
  co_await WalkToPond();
  co_await Fish();
  // The reward waits for the catch, so a story cut short before this point pays nothing.
  SendNotify();
  SpawnEffectTakeFish();
  co_await WalkHome();
  GoIn();
}

void NewStore::Describe(Fields& fields) {
  FishingTrip::Describe(fields);
  fields.Required("chickenMan", _keeper);
  fields("percentageBubble", _percentageBubble);
  fields("bubbleTextPos", _bubbleTextPos);
  fields("symbolOfItem", _sign);
}

void NewStore::Check(const ContentCheck& check) const {
  CheckRound(GraphCheck::Of<ChickenManPath>(check), {_beginNode, _fishPondNodeID});
}

Routine NewStore::Story() {
  Celebrate();
  co_await WalkToPond();
  const auto* speaker = Get<BubbleTextEventBase>();
  if (speaker != nullptr && Util::IsCanOccurWithPercentage(_percentageBubble)) {
    speaker->ActiveBubbleText(_bubbleTextPos);
  }
  co_await Fish();
  co_await WalkHome();
  co_await Seconds{kSecondsAtDoor};
  GoIn();
}

}  // namespace cove
