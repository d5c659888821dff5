#pragma once

#include "engine/text/localization.h"
#include "park/scenery/tap_scene.h"

namespace cove {

class Boat;
class Fisherman2;

/// The keeper rows across the lake for a creel of fish, and feeds the crocodiles.
class CrocodileArea final : public TapScene {
 public:
  void ManGoToBoat() { Begin(); }

  void Describe(Fields& fields) override;
  void Offer(Operations& operations) override;
  void Check(const ContentCheck& check) const override;

 private:
  void OnFirstRun() override { _fishOnBoat->SetActive(false); }
  Routine Story() override;

  Handle<Fisherman2> _crocodileMan;
  Handle<Boat> _boat;
  Handle<Object> _creelOfMan;
  Handle<Object> _crealOfBoat;
  Handle<Object> _fishOnBoat;
  Handle<Object> _fishOfMan;
  /// What the crocodiles are fed.
  Handle<Object> _fishGroup;
  TextKey _keyOfCrocodileMan;
  Handle<Object> _bubblePosCrocodileMan;
};

}  // namespace cove
