#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "state/data/camera_zoom_data.h"
#include "state/data/price_text.h"

namespace cove {

/// The car park.
struct CarParkContent final : Asset {
  /// For each second, before any bonus.
  double baseIncome = 0;
  int defaultSlot = 0;
  /// The places that each level adds.
  int amountSlotUpgrade = 0;
  /// Further cars go to the basement.
  int maxSpacingOnGround = 0;
  /// Cars a minute at each level; there are as many levels as entries.
  std::vector<int> lstCarEntranceDataUpgrade;
  /// The price of the next level, by the present one.
  std::vector<PriceText> lstPriceCarEntranceDataUpgrade;
  double securityCameraPrice = 0;
  double guardCameraPrice = 0;
  /// Where the camera looks while the popup is open.
  std::vector<CameraZoomData> lstCameraZoomData;

  void Describe(Fields& fields) override;
};

}  // namespace cove
