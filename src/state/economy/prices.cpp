// What upgrades cost. A level beyond a table of prices costs what its last row does.
#include <cmath>

#include "engine/core/log.h"
#include "state/data/car_park_content.h"
#include "state/data/island_data.h"
#include "state/data/table.h"
#include "state/data/ticket_building_data.h"
#include "state/economy/percent.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"

namespace cove {

namespace {

// Level 0 costs the base itself. A base of 100 and a rate of 1.5 give 225 at level 2.
double OnCurve(double base, double rate, int level) { return base * std::pow(rate, level); }

}  // namespace

// The attraction's own figure lowers the price after the curve: 225 less 20 percent is 180.
double EconomyManager::CalculatorCostTicketGameInPark(const GameInParkData& game) {
  const double price =
      OnCurve(game.costBase, game.rate, GameDataManager::GetLevelTicketPriceGame(game.constructionType));
  return LoweredBy(price, CalculatorEpicGameValue(game, EpicType::GAME_REDUCE_COST));
}

// Prices the booth at its stored level; the overload below takes any level, so a caller can ask
// ahead without storing one.
double EconomyManager::CalculatorCostTicketEntrance(int index) {
  return CalculatorCostTicketEntrance(index, GameDataManager::GetLevelEntranceTicket(index));
}

// The index picks the booth's row and the level only moves along its curve. No figure discounts
// this price.
double EconomyManager::CalculatorCostTicketEntrance(int index, int level) {
  const TicketBuildingData* booth = NearestRow(GameDataManager::Instance->ticketBuildingData->lstTicketBuilding, index);
  return OnCurve(booth->CostBase, booth->Rate, level);
}

// Unlike the other tables, this one is not held at its last row: a level outside it, or a row
// without an amount, logs an error and costs 0. An unknown attraction also costs 0, but without
// the log.
double EconomyManager::CalculatorSeatsPrice(ConstructionType type, int curLevelSeat) {
  const GameInParkData* game = GameDataManager::GetGameInParkDataFromConstructionType(type);
  if (game == nullptr) return 0;

  const std::vector<PriceUpgradeSeatsData>& rows = game->LevelUpgradeData.lstPriceUpgradeSeatsData;
  const bool hasRow = curLevelSeat >= 0 && curLevelSeat < RowCount(rows);
  const std::optional<double> price = hasRow ? NearestRow(rows, curLevelSeat).amount : std::nullopt;
  if (!price) LogError("constructionType : {}", NameOf(type));
  return LoweredBy(price.value_or(0), CalculatorEpicValue(EpicType::SERVICE_DISCOUNTSEATS));
}

// No discount applies here. The check for an empty table comes first because there would be no row
// to take.
double EconomyManager::CalculatorQueuesPrice(ConstructionType type, int curLevelQueue) {
  const GameInParkData* game = GameDataManager::GetGameInParkDataFromConstructionType(type);
  if (game == nullptr || game->LevelUpgradeData.lstPriceUpgradeQueue.empty()) return 0;
  return NearestRow(game->LevelUpgradeData.lstPriceUpgradeQueue, curLevelQueue).value;
}

// The discount is park-wide, so every caller that compares income with an island's price sees the
// lowered one.
double EconomyManager::CalculatorIsLandPrice(const IslandItem& islandItem) {
  return LoweredBy(islandItem.price, CalculatorEpicValue(EpicType::SERVICE_DECREASE_ISLAND));
}

double EconomyManager::CalculatorCarParkSpacingPrice() {
  return CalculatorCarParkSpacingPrice(GameDataManager::currentLevelParkSpacing);
}

double EconomyManager::CalculatorCarParkSpacingPrice(int level) {
  const double price =
      NearestRow(GameDataManager::Instance->carParkContent->lstPriceCarEntranceDataUpgrade, level).value;
  // The share is single precision while the price is double, unlike in LoweredBy. Ten percent off
  // 1,000,000 gives about 899,999.9985 instead of 900,000, so swapping the helper changes results.
  return price - price * ShareOf(CalculatorEpicValue(EpicType::SECURITY_REDUCE_COST_CAR_PARK));
}

}  // namespace cove
