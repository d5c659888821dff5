#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "state/data/camera_zoom_data.h"

namespace cove {

/// One ticket booth.
struct TicketBuildingData final : Asset {
  /// The next level costs `CostBase` x `Rate` ^ level.
  float CostBase = 0;
  float Rate = 0;
  std::string UpgradeContent;
  /// Counted from 1.
  int MaxLevel = 0;
  /// Clients a minute at the first level.
  int BaseTime = 0;
  double PriceBuild = 0;

  void Describe(Fields& fields) override;
};

/// The entrance.
struct ListTicketBuildingData final : Asset {
  /// The most booths there can be.
  int maxLineTicketEntrance = 0;
  /// The entrance ticket's price for each built attraction.
  double incomeBase = 0;
  /// The places in one booth's line.
  int maxQueue = 0;
  /// In building order.
  std::vector<TicketBuildingData*> lstTicketBuilding;
  /// Where the camera looks while the popup is open.
  std::vector<CameraZoomData> lstCameraZoomData;

  void Describe(Fields& fields) override;
};

}  // namespace cove
