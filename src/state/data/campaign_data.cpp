#include "state/data/campaign_data.h"

namespace cove {

void CampaignData::Describe(Fields& fields) {
  fields.Required("title", title);
  fields.Required("percentVisitors", percentVisitors);
  fields.Required("timeCampain", timeCampain);
  fields.Required("priceActive", priceActive);
}

void ListMarketingCampaignData::Describe(Fields& fields) {
  fields.Required("lstMarketingCampaignData", lstMarketingCampaignData);

  fields.Expect(!lstMarketingCampaignData.empty(), "there must be a campaign");
}

}  // namespace cove
