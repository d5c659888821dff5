// How fast guests arrive, check in, walk and ride.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "state/common.h"
#include "state/data/ads_booster_data.h"
#include "state/data/campaign_data.h"
#include "state/data/car_park_content.h"
#include "state/data/game_in_park_data.h"
#include "state/data/table.h"
#include "state/data/ticket_building_data.h"
#include "state/economy/percent.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"

namespace cove {

namespace {

/// What the income per minute assumes of a new booth, whatever its data says.
constexpr float kAssumedClientsPerMinute = 10;
// The first level gained counts as even, because the count starts at 0.
constexpr float kClientsForEvenLevel = 0.3F;
constexpr float kClientsForOddLevel = 0.2F;

/// The clients a minute that a booth has gained through its levels.
float ClientsGained(int booth) {
  // Gains alternate, so each pair of levels adds 0.5. Level 3 gives 0.3 + 0.2 + 0.3 = 0.8, and
  // level 0 gives nothing.
  float clients = 0;
  for (int i = 0, level = GameDataManager::GetLevelEntranceTicket(booth); i < level; ++i) {
    clients += i % 2 == 0 ? kClientsForEvenLevel : kClientsForOddLevel;
  }
  return clients;
}

}  // namespace

// Sums over the owned booths without rounding. Two booths at levels 0 and 2 give 10 + 10.5 = 20.5.
float EconomyManager::CalculatorTotalVisitorInMin() {
  float visitors = 0;
  for (int booth = 0; booth < GameDataManager::currentAmountEntranceTicket; ++booth) {
    visitors += kAssumedClientsPerMinute + ClientsGained(booth);
  }
  return visitors;
}

// BaseTime is used here as clients a minute, not as a time. Rounding to one decimal absorbs the
// float error of the summed gains: a base of 10 at level 3 gives 10.8.
float EconomyManager::GetClientAttendedInTimeTicketEntrance(int index) {
  const TicketBuildingData* booth = NearestRow(GameDataManager::Instance->ticketBuildingData->lstTicketBuilding, index);
  return static_cast<float>(RoundHalfEven(static_cast<float>(booth->BaseTime) + ClientsGained(index), 1));
}

// Divides by the rounded rate, so 10.8 clients a minute take about 5.56 seconds each.
float EconomyManager::GetTimeCheckInTicketEntrance(int index) {
  return 60 / GetClientAttendedInTimeTicketEntrance(index);
}

// Both boosts divide the duration, so they multiply each other: 10 seconds with a booster of 2 and
// a bonus of 25 percent become 10 / 2 / 1.25 = 4. A type that is no attraction gives 0.
float EconomyManager::GetDurationGameInPark(ConstructionType type) {
  const GameInParkData* game = GameDataManager::GetGameInParkDataFromConstructionType(type);
  if (game == nullptr) return 0;

  float duration = game->duration;
  if (Common::IsBoostSpeedGameInPark.Get()) {
    duration /= static_cast<float>(GameDataManager::Instance->adsBoosterData->valueSpeedGameInPark);
  }
  // At level 0 the duration is returned as it is, without the rounding to two decimals below.
  if (GetCurrentLevelEpicGame(*game, GetEpicGameData(*game, EpicType::GAME_INCREASE_SPEED)) == 0) return duration;
  const float speed = ShareOf(CalculatorEpicGameValue(*game, EpicType::GAME_INCREASE_SPEED)) + 1;
  return static_cast<float>(RoundHalfEven(duration / speed, 2));
}

float EconomyManager::GetTimeSpawnCar() {
  const GameDataManager& data = *GameDataManager::Instance;
  const std::vector<int>& flows = data.carParkContent->lstCarEntranceDataUpgrade;
  // A reference, so that the lowering below changes the stored level itself and not a copy.
  Stored<int>& level = GameDataManager::currentLevelParkSpacing;
  if (level >= RowCount(flows)) level = RowCount(flows) - 1;

  auto flow = static_cast<float>(NearestRow(flows, level));
  if (GameDataManager::isMarketingCampaignRunning) {
    const auto& campaigns = data.lstMarketingCampaignData->lstMarketingCampaignData;
    // The campaign adds to the flow, not to the interval: 20 cars a minute with 50 percent become
    // 30, one every 2 seconds.
    flow += ShareOf(NearestRow(campaigns, GameDataManager::idMarketingCampaignRunning)->percentVisitors) * flow;
  }
  const float interval = 60 / flow;
  LogDebug("flowCar : {}", flow);
  LogDebug("duration : {}", interval);
  return interval;
}

// The roll runs from 1 to 100, so a figure of 25 gives three guests in 25 of 100 draws. At 0 it is
// always two, and from 100 on always three.
int EconomyManager::GetAmountUserInCar() {
  const int chanceOfThree = CalculatorEpicValue(EpicType::VISITOR_INCREASE_RATIO_MULTIPLE_PEOPLE);
  return chanceOfThree >= Random().Range(1, 101) ? 3 : 2;
}

// Guests and cars are sped up by different figures. A guest with 25 percent moves at 5 instead of
// 4.
float EconomyManager::GetSpeedMove(bool isHuman) {
  return isHuman ? RaisedBy(speedHumanDefault, CalculatorEpicValue(EpicType::VISITOR_MOVE_FASTER))
                 : RaisedBy(speedCarDefault, CalculatorEpicValue(EpicType::SECURITY_ACCESS_QUICKER));
}

}  // namespace cove
