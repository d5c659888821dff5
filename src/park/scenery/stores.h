#pragma once

#include "park/scenery/tap_scene.h"

namespace cove {

class AbstractMovingObject;

/// A shop whose keeper comes out, fetches a fish from the pond and goes back in.
class FishingTrip : public TapScene {
 public:
  void GoFishing() { Begin(); }

  void Describe(Fields& fields) override;
  void Offer(Operations& operations) override;

 protected:
  Routine WalkToPond();
  Routine Fish();
  Routine WalkHome();
  void GoIn() const;

  int _fishPondNodeID = 0;
  int _beginNode = 0;
  Handle<AbstractMovingObject> _keeper;

 private:
  void OnFirstRun() override { GoIn(); }

  Handle<Object> _fish;
};

/// The fish store, which pays when the fish is caught.
class Store final : public FishingTrip {
 public:
  void SendNotify() const { Reward(); }
  void SpawnEffectTakeFish() const { PlayEffect(); }

  void Describe(Fields& fields) override;
  void Check(const ContentCheck& check) const override;

 private:
  Routine Story() override;
};

/// The chicken seller's, which pays at the tap.
class NewStore final : public FishingTrip {
 public:
  void Describe(Fields& fields) override;
  void Check(const ContentCheck& check) const override;

 private:
  Routine Story() override;

  float _percentageBubble = 40;
  Handle<Object> _bubbleTextPos;
};

}  // namespace cove
