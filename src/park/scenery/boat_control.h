#pragma once

#include <vector>

#include "engine/text/localization.h"
#include "park/scenery/tap_scene.h"

namespace cove {

class Boat;
class Fisherman2;
class NPC;

/// A wife sends her husband out to sea, and he comes back with a fish from every spot.
class BoatControl final : public TapScene {
 public:
  void WifeMoveToHusband() { Begin(); }

  void Describe(Fields& fields) override;
  void Offer(Operations& operations) override;
  void Check(const ContentCheck& check) const override;

 private:
  void OnFirstRun() override { EmptyBoat(); }
  Routine Story() override;
  Routine Trip();
  void EmptyBoat() const;
  void Say(const TextKey& key, Object* position) const;

  Handle<Boat> _boat;
  Handle<Fisherman2> _fisherman2;
  Handle<NPC> _womanWife;
  std::vector<int> _listFishNode;
  /// One for each spot.
  std::vector<Handle<Object>> _fishList;
  /// The basket in his hand, the catch in it, and the basket in the boat.
  Handle<Object> _fishOfFisherman;
  Handle<Object> _fishInFisherman;
  Handle<Object> _fishOnBoat;
  TextKey _keyOfWife;
  Handle<Object> _posOfwife;
  TextKey _keyOfHusband;
  Handle<Object> _posOfHusband;
};

}  // namespace cove
