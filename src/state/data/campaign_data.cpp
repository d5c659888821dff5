/*
 * Reads one campaign's values and the list of campaigns. Negative numbers are refused, and so is
 * an empty list, which means index 0 names a campaign once loading succeeds.
 */
#include "state/data/campaign_data.h"

namespace cove {

void CampaignData::Describe(Fields& fields) {
  fields.Required("title", title);
  fields.Required("percentVisitors", AtLeast(0, percentVisitors));
  fields.Required("timeCampain", AtLeast(0.0, timeCampain));
  fields.Required("priceActive", AtLeast(0.0, priceActive));
}

void ListMarketingCampaignData::Describe(Fields& fields) {
  fields.Required("lstMarketingCampaignData", lstMarketingCampaignData);

  fields.Expect(!lstMarketingCampaignData.empty(), "there must be a campaign");
}

}  // namespace cove
