#include "state/data/ads_booster_data.h"

namespace cove {

void InvestorRewardPercent::Describe(Fields& fields) {
  fields.Required("percent", percent);
  fields.Required("value", value);
}

void AdsBoosterData::Describe(Fields& fields) {
  fields("timeSpeedTicketEntrance", timeSpeedTicketEntrance);
  fields("valueSpeedTicketEntrance", valueSpeedTicketEntrance);
  fields.Required("timeSpeedGameInPark", timeSpeedGameInPark);
  fields.Required("valueSpeedGameInPark", valueSpeedGameInPark);
  fields.Required("timeRevenue", timeRevenue);
  fields.Required("valueRevenue", valueRevenue);
  fields.Required("amountUserInShip", amountUserInShip);
  fields.Required("timeFreeCheckIn", timeFreeCheckIn);
  fields.Required("percentFreeCheckIn", percentFreeCheckIn);
  fields.Required("percentCallShip", percentCallShip);
  fields.Required("percentIncreaseSpeedGame", percentIncreaseSpeedGame);
  fields.Required("valueRewardOffline", valueRewardOffline);
  fields.Required("lstInvestorRewardPercent", lstInvestorRewardPercent);

  fields.Expect(valueSpeedGameInPark >= 1, "the speed boost must be at least 1");
}

}  // namespace cove
