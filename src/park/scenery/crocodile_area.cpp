/*
 * Plays the keeper's trip for fish: he walks to his boat, crosses, fills the creel at the trap,
 * comes back and feeds the crocodiles. `Story` awaits each leg and swaps props between legs, so
 * the creel and the fish seem to pass between man and boat although each place has an object of
 * its own.
 */
#include "park/scenery/crocodile_area.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/action_list.h"
#include "park/graph/graph_check.h"
#include "park/graph/waypoint_graph.h"
#include "park/movers/walkers.h"
#include "park/scenery/errand.h"
#include "presentation/bubbles/speakers.h"

namespace cove {
namespace {

// Nodes of the graph that the keeper and his boat share.
constexpr int kHomeJetty = 2;
constexpr int kFarJetty = 5;
constexpr int kFishTrap = 8;
constexpr int kFeedingPlace = 9;

constexpr float kSecondsBeforeBubble = 2;
constexpr float kSecondsAtTrap = 1;

}  // namespace

void CrocodileArea::Describe(Fields& fields) {
  fields.Required("CrocodileMan", _crocodileMan);
  fields.Required("boat", _boat);
  fields.Required("creelOfMan", _creelOfMan);
  fields.Required("crealOfBoat", _crealOfBoat);
  fields.Required("fishOnBoat", _fishOnBoat);
  fields.Required("fishOfMan", _fishOfMan);
  fields.Required("fishGroup", _fishGroup);
  fields("effectMoney", _effect);
  fields("keyOfCrocodileMan", _keyOfCrocodileMan);
  fields("bubblePosCrocodileMan", _bubblePosCrocodileMan);
  fields("itemSymbol", _sign);
}

void CrocodileArea::Offer(Operations& operations) {
  operations("ManGoToBoat", [this] { ManGoToBoat(); });
}

void CrocodileArea::Check(const ContentCheck& check) const {
  // A closed round lets each of its nodes reach every other. The story's legs from 8 to 5 and from
  // 2 to 9 are covered that way, though neither is a step of the round 2, 5, 8, 9.
  CheckRound({check, _crocodileMan->Graph()}, {kHomeJetty, kFarJetty, kFishTrap, kFeedingPlace});
  CheckRound({check, _boat->Graph()}, {kHomeJetty, kFarJetty});
}

Routine CrocodileArea::Story() {
  Celebrate();
  // The timer is set before the walk is awaited, so the bubble comes two seconds into the story,
  // whether or not he has reached the boat.
  After(this, Seconds{kSecondsBeforeBubble}, [this] {
    if (const auto* speaker = Get<BubbleTextContent>()) {
      speaker->ActiveBubbleText(_keyOfCrocodileMan, _bubblePosCrocodileMan);
    }
  });
  co_await WalkTo(_crocodileMan, kHomeJetty);
  Show({_crealOfBoat});
  Hide({_creelOfMan});
  co_await SailTo(_boat, kFarJetty, _crocodileMan);

  // His fish is hidden here because `OnFirstRun` hides only the fish on the boat, and he must
  // arrive at the trap with an empty creel.
  Hide({_crealOfBoat, _fishOfMan});
  Show({_creelOfMan});
  co_await WalkTo(_crocodileMan, kFishTrap);
  co_await Seconds{kSecondsAtTrap};
  Show({_fishOfMan});
  co_await WalkTo(_crocodileMan, kFarJetty);

  // Creel and fish change over at the jetty, before the boat moves, as only the man himself is
  // carried along by `SailTo`.
  Show({_crealOfBoat, _fishOnBoat});
  Hide({_creelOfMan, _fishOfMan});
  co_await SailTo(_boat, kHomeJetty, _crocodileMan);

  Show({_fishOfMan, _creelOfMan});
  Hide({_crealOfBoat, _fishOnBoat});
  co_await WalkTo(_crocodileMan, kFeedingPlace);
  // The fed fish stay shown when the story ends.
  Show({_fishGroup});
  Hide({_fishOfMan, _creelOfMan});
}

}  // namespace cove
