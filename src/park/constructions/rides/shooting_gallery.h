#pragma once

#include "park/constructions/attractions/abstract_playable_construction.h"

namespace cove {

/// An attraction without a ride model: its players stand in a row at the attraction for the time of a ride.
class ShootingGallery final : public AbstractPlayableConstruction {
 public:
  void CallbackUpgradeSeating() override {}

 private:
  void OnFirstRun() override;
  bool IsReadyToRide() const override { return true; }
  void ExecuteLogicPlay(Callback callback) override;
};

}  // namespace cove
