#pragma once

#include "park/constructions/attractions/abstract_playable_construction.h"

// The kinds of attraction whose ride model is an `AbstractSpline`.
namespace cove {

class TrackedAttraction : public AbstractPlayableConstruction {
 public:
  void CallbackUpgradeSeating() override;
  /// The head of the queue, whatever its state.
  Slot* GetFirstFreeNode() { return &line.slots.front(); }

 protected:
  bool IsReadyToRide() const override;
  void ExecuteLogicPlay(Callback callback) override;
};

/// An attraction with a looping train.
class AbstractPathGameShowPeople : public TrackedAttraction {};

/// Announces the start and the end of each ride, for the scenery that runs with it.
class RollerCoaster final : public AbstractPathGameShowPeople {
 private:
  void ExecuteLogicPlay(Callback callback) override;
  void OnEndGame() override;
};

class RiverGame final : public AbstractPathGameShowPeople {};

class HillTrack final : public AbstractPathGameShowPeople {};

class WaterDino final : public AbstractPathGameShowPeople {};

/// Its riders walk from their seats to the exit.
class UpDownGame final : public TrackedAttraction {
 private:
  Routine ReleaseGuest() override;
  void WalkOut(Guest& rider);
};

}  // namespace cove
