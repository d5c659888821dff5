/*
 * Plays the scene in which a wife sends her husband out fishing. `Story` runs the steps in order
 * and awaits each walk, while the spoken lines and the wife's way back hang on timers that run
 * beside it. `Trip` is the voyage within the story, and `EmptyBoat` resets the boat's props both
 * on the first run and after each voyage.
 */
#include "park/scenery/boat_control.h"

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

// Node numbers count within the graph of the mover that is sent there. The jetty is used on the
// fisherman's graph and on the boat's, so it has to be node 0 in both.
constexpr int kJetty = 0;
constexpr int kFishTable = 11;
constexpr int kBesideHusband = 12;
constexpr int kWifesPlace = 14;
constexpr int kHusbandsPlace = 15;

constexpr float kSecondsBeforeHeGoes = 1;
constexpr float kSecondsBeforeSheGoes = 2;
constexpr float kSecondsBeforeHisAnswer = 2.5F;
constexpr float kSecondsAtSpot = 2;
constexpr float kUnloadingSeconds = 0.5F;

}  // namespace

void BoatControl::Describe(Fields& fields) {
  fields.Required("boat", _boat);
  fields.Required("fisherman2", _fisherman2);
  fields.Required("womanWife", _womanWife);
  fields.Required("listFishNode", _listFishNode);
  fields.Required("fishList", _fishList);
  // `Trip` indexes the fish by the number of spots visited, so a shorter fish list would be read
  // past its end.
  fields.Expect(_fishList.size() >= _listFishNode.size(), "fishList needs a fish for every node of listFishNode");
  fields.Required("fishOfFisherman", _fishOfFisherman);
  fields.Required("fishInFisherman", _fishInFisherman);
  fields.Required("fishOnBoat", _fishOnBoat);
  fields("particleSystem", _effect);
  fields("keyOfWife", _keyOfWife);
  fields("posOfwife", _posOfwife);
  fields("keyOfHusband", _keyOfHusband);
  fields("posOfHusband", _posOfHusband);
  fields("itemSymbol", _sign);
}

void BoatControl::Offer(Operations& operations) {
  operations("WifeMoveToHusband", [this] { WifeMoveToHusband(); });
}

void BoatControl::Check(const ContentCheck& check) const {
  CheckRound({check, _womanWife->Graph()}, {kBesideHusband, kWifesPlace});
  CheckRound({check, _fisherman2->Graph()}, {kJetty, kFishTable, kHusbandsPlace});
  // Each spot is tested only against the jetty. That covers any shuffled order, since a way from
  // one spot to another exists by way of the jetty.
  for (const int spot : _listFishNode) CheckRound({check, _boat->Graph()}, {kJetty, spot});
}

Routine BoatControl::Story() {
  Celebrate();
  co_await WalkTo(_womanWife, kBesideHusband);
  Say(_keyOfWife, _posOfwife);
  // Counted from the wife's arrival, she speaks at 0 seconds, he sets off at 1, she leaves at 2
  // and he answers at 3.5, already on his way.
  After(this, Seconds{kSecondsBeforeSheGoes}, [this] { _womanWife->GotoPoint(kWifesPlace); });
  co_await Seconds{kSecondsBeforeHeGoes};

  Show({_fishOfFisherman});
  Hide({_fishInFisherman});
  After(this, Seconds{kSecondsBeforeHisAnswer}, [this] { Say(_keyOfHusband, _posOfHusband); });
  co_await WalkTo(_fisherman2, kJetty);

  Hide({_fishOfFisherman});
  Show({_fishOnBoat});
  co_await Trip();

  EmptyBoat();
  Show({_fishOfFisherman, _fishInFisherman});
  co_await WalkTo(_fisherman2, kFishTable);
  Hide({_fishOfFisherman});
  co_await Seconds{kUnloadingSeconds};
  co_await WalkTo(_fisherman2, kHusbandsPlace);
}

Routine BoatControl::Trip() {
  // A copy is shuffled, so the list from the content keeps its order.
  std::vector<int> spots = _listFishNode;
  Util::Shuffle(spots);
  for (std::size_t caught = 0; caught < spots.size(); ++caught) {
    co_await SailTo(_boat, spots[caught], _fisherman2);
    co_await Seconds{kSecondsAtSpot};
    // Fish appear in list order, whatever the spot: if spots 4, 7, 9 are shuffled to 9, 4, 7, the
    // first fish appears at spot 9.
    _fishList[caught]->SetActive(true);
  }
  co_await SailTo(_boat, kJetty, _fisherman2);
}

void BoatControl::EmptyBoat() const {
  Hide({_fishOnBoat});
  Hide(_fishList);
}

void BoatControl::Say(const TextKey& key, Object* position) const {
  // Without a `BubbleTextContent` beside it the line is left out and the story goes on.
  if (const auto* speaker = Get<BubbleTextContent>()) speaker->ActiveBubbleText(key, position);
}

}  // namespace cove
