#pragma once

#include <vector>

#include "engine/content/asset.h"

namespace cove {

/// A row of the investor's money table.
struct InvestorRewardPercent {
  /// The highest roll that picks this row.
  int percent = 0;
  /// The most minutes of income that it pays; the least is the previous row's.
  float value = 0;

  void Describe(Fields& fields);
};

/// The boosters' numbers. Times are in seconds.
struct AdsBoosterData final : Asset {
  float timeSpeedTicketEntrance = 0;
  int valueSpeedTicketEntrance = 0;
  int timeSpeedGameInPark = 0;
  /// Divides a ride's duration.
  int valueSpeedGameInPark = 0;
  int timeRevenue = 0;
  /// Multiplies every income.
  float valueRevenue = 0;
  int amountUserInShip = 0;
  int timeFreeCheckIn = 0;
  /// Free check-in is offered when the booths' lines are fuller than this.
  int percentFreeCheckIn = 0;
  /// The ship is offered when the attractions' queues are emptier than this.
  int percentCallShip = 0;
  /// The timed speed boost is offered when they are fuller than this.
  int percentIncreaseSpeedGame = 0;
  /// Multiplies the offline reward when its offer is accepted.
  int valueRewardOffline = 0;
  std::vector<InvestorRewardPercent> lstInvestorRewardPercent;

  void Describe(Fields& fields) override;
};

}  // namespace cove
