/*
 * Binds the booster numbers to content fields and sets their lower bounds, so that code using them
 * need not expect negative times or percentages. The investor table is read row by row through
 * InvestorRewardPercent.
 */
#include "state/data/ads_booster_data.h"

namespace cove {

void InvestorRewardPercent::Describe(Fields& fields) {
  fields.Required("percent", AtLeast(0, percent));
  fields.Required("value", AtLeast(0.0F, value));
}

void AdsBoosterData::Describe(Fields& fields) {
  // The two ticket entrance fields are optional and stay 0 when content leaves them out.
  fields("timeSpeedTicketEntrance", AtLeast(0.0F, timeSpeedTicketEntrance));
  fields("valueSpeedTicketEntrance", AtLeast(0, valueSpeedTicketEntrance));
  fields.Required("timeSpeedGameInPark", AtLeast(0, timeSpeedGameInPark));
  fields.Required("valueSpeedGameInPark", valueSpeedGameInPark);
  fields.Required("timeRevenue", AtLeast(0, timeRevenue));
  fields.Required("valueRevenue", AtLeast(0.0F, valueRevenue));
  fields.Required("amountUserInShip", AtLeast(0, amountUserInShip));
  fields.Required("timeFreeCheckIn", AtLeast(0, timeFreeCheckIn));
  fields.Required("percentFreeCheckIn", AtLeast(0, percentFreeCheckIn));
  fields.Required("percentCallShip", AtLeast(0, percentCallShip));
  fields.Required("percentIncreaseSpeedGame", AtLeast(0, percentIncreaseSpeedGame));
  fields.Required("valueRewardOffline", AtLeast(0, valueRewardOffline));
  fields.Required("lstInvestorRewardPercent", lstInvestorRewardPercent);

  // The value divides a ride's duration: 2 turns 60 seconds into 30, 1 changes nothing, and 0
  // could not be divided by.
  fields.Expect(valueSpeedGameInPark >= 1, "the speed boost must be at least 1");
}

}  // namespace cove
