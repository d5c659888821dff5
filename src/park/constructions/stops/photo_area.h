#pragma once

#include "park/constructions/stops/additional_construction_manager.h"

namespace cove {

/// The photo spot.
class PhotoArea final : public AbstractAdditionalConstruction {
 public:
  void ExecuteLogic(Guest& guest, Callback callback) override;
  /// A roll of the chance that a guest wants a photo.
  bool IsCanTakePhoto() const;
  /// For tools: from then on it takes every guest.
  void SpawnGuestToTakePhoto();

  void Describe(Fields& fields) override;
  void Check(const ContentCheck& check) const override;

 private:
  int _nodePosition = 0;
  int _percentage = 0;
  /// How long a photo takes.
  float _delaySecondToGetFood = 4;
};

}  // namespace cove
