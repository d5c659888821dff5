-- The marketing campaigns, which bring more cars for some minutes. What the player must own to start one follows from
-- the park's income and the campaign's place in this list.
local function campaign(name, percent, minutes)
  return CampaignData { title = "campaign_" .. name, percentVisitors = percent, timeCampain = minutes, priceActive = 0 }
end

return ListMarketingCampaignData {
  lstMarketingCampaignData = {
    campaign("newspaper", 10, 3),
    campaign("radio", 20, 5),
    campaign("television", 30, 10),
    campaign("smartphone", 40, 15),
  },
}
