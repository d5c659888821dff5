#pragma once

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "park/constructions/stops/additional_construction_manager.h"

namespace cove {

/// The restroom.
class WcArea final : public AbstractAdditionalConstruction {
 public:
  void ExecuteLogic(Guest& guest, Callback callback) override;
  /// For tools: from then on it takes every guest.
  void SpawnGuestAndGoToWc();

  void Describe(Fields& fields) override;
  void Check(const ContentCheck& check) const override;

 private:
  Routine UseCubicle(Handle<Guest> guest, Callback callback) const;

  /// The cubicles' nodes.
  std::vector<int> _slotList;
  /// The chance that a guest goes.
  float _percentage = 0;
  float _delayOutSecond = 3;
  std::string _fartFX = "FartFX";
  float _percentageOfBubbleWC = 30;
};

}  // namespace cove
