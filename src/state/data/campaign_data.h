#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/text/localization.h"

namespace cove {

/// One marketing campaign.
struct CampaignData final : Asset {
  TextKey title;
  /// Added to the cars a minute while it runs.
  int percentVisitors = 0;
  /// Minutes.
  double timeCampain = 0;
  double priceActive = 0;

  void Describe(Fields& fields) override;
};

/// A campaign is known by its index here.
struct ListMarketingCampaignData final : Asset {
  std::vector<CampaignData*> lstMarketingCampaignData;

  void Describe(Fields& fields) override;
};

}  // namespace cove
