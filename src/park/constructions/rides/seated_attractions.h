#pragma once

#include "park/constructions/attractions/abstract_playable_construction.h"

// The kinds of attraction whose ride model is an `AbstractSubPlayableConstructionBase`.
namespace cove {

class SeatedAttraction : public AbstractPlayableConstruction {
 public:
  void CallbackUpgradeSeating() override;

 protected:
  bool IsReadyToRide() const override;
  void ExecuteLogicPlay(Callback callback) override;
};

class Balloon final : public SeatedAttraction {};

class Cinema final : public SeatedAttraction {};

class FerrisBase : public SeatedAttraction {
 protected:
  /// Logs an error when there are more seats than the queue can fill.
  void GetGuestInLineToPlay() override;
};

class FerrisWheel final : public FerrisBase {};

/// Announces the start and the end of each ride, for the scenery that runs with it.
class GroundFerris final : public FerrisBase {
 private:
  void ExecuteLogicPlay(Callback callback) override;
  void OnEndGame() override;
};

}  // namespace cove
