// What the park earns.
#include <algorithm>

#include "state/common.h"
#include "state/data/ads_booster_data.h"
#include "state/data/car_park_content.h"
#include "state/data/island_data.h"
#include "state/data/table.h"
#include "state/data/ticket_building_data.h"
#include "state/economy/percent.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"

namespace cove {

namespace {

constexpr double kAttractionFactor = 2;
constexpr double kCameraFactor = 2;
constexpr double kGuardFactor = 5;
/// The sushi stand earns the income of a minute, divided by this.
constexpr double kSushiDivisor = 120;

/// Adds what raises every income alike: the revenue boost, then each owned island.
double Boosted(double income) {
  // The boost multiplies first, then each island raises the result so far, so the islands
  // compound. With a boost of 2 and islands of 10 and 20 percent, 100 becomes 200, 220 and then
  // 264.
  if (Common::IsBoostRevenue) income *= GameDataManager::Instance->adsBoosterData->valueRevenue;
  for (int island = 0; island < GameDataManager::currentAmountIsland; ++island) {
    income += income * ShareOf(EconomyManager::CalculatorMultiplierIsland(island));
  }
  return income;
}

}  // namespace

// The price grows in a fixed order: base and level, developments, rounding, the boosts common to
// all incomes, then the attraction's own profit figure and the constant factor.
double EconomyManager::CalculatorIncomeGameInPark(const GameInParkData& game) {
  const int level = GameDataManager::GetLevelTicketPriceGame(game.constructionType);
  double ticket = game.costBaseIncome + game.rateIncome * static_cast<float>(level);
  const MultiplierData& ladder = *game.multiplierData;
  // The stored level counts from 0 and the ladder from 1, hence the `- 1`: a development listed at
  // 10 applies from stored level 9. Stopping at the first one too high is right because the levels
  // are sorted, and one size test serves both lists because their lengths are equal.
  for (std::size_t i = 0; i < ladder.lstMultiplier.size() && ladder.lstLevelDevelopment[i] - 1 <= level; ++i) {
    // Developments compound: a ticket of 10 with 50 and then 100 percent becomes 15, then 30.
    ticket = RaisedBy(ticket, ladder.lstMultiplier[i]);
  }
  // Rounding comes before the boosts, so they multiply the rounded ticket and the result may have
  // more decimals.
  ticket = Boosted(RoundHalfEven(ticket, 2));
  return kAttractionFactor * RaisedBy(ticket, CalculatorEpicGameValue(game, EpicType::GAME_INCREASE_PROFIT));
}

// The figure's bonus is a share of the island's own percentage, not points added to it: 50 percent
// with a bonus of 10 gives 55, not 60. An index outside the table uses the nearest island.
int EconomyManager::CalculatorMultiplierIsland(int index) {
  const int multiplier = NearestRow(GameDataManager::Instance->islandData->lstIslandData, index).multiplier;
  const float bonus =
      ShareOf(CalculatorEpicValue(EpicType::SERVICE_INCREASE_MULTIPLIER_ISLAND)) * static_cast<float>(multiplier);
  // Halves go to the even number: a multiplier of 5 with a bonus of 50 percent adds 2.5, rounded
  // to 2, and gives 7.
  return multiplier + static_cast<int>(RoundHalfEven(bonus));
}

int EconomyManager::CalculatorMultiplierGameInPark(ConstructionType type) {
  const GameInParkData* game = GameDataManager::GetGameInParkDataFromConstructionType(type);
  // An unknown attraction gives 0 percent.
  if (game == nullptr) return 0;
  const int level = GameDataManager::GetLevelTicketPriceGame(type);
  const MultiplierData& ladder = *game->multiplierData;
  const auto passed = std::ranges::count_if(ladder.lstLevelDevelopment, [level](int from) { return level >= from; });
  // The count of passed developments is also the index of the one after them: 2 passed reads entry
  // 2, the third. The index starts at 1, and `NearestRow` keeps it on the last entry once all are
  // passed or when there is just one.
  return NearestRow(ladder.lstMultiplier, std::max(static_cast<int>(passed), 1));
}

// The ticket's price rises with each built attraction: three at a base of 5 make 15 before the
// boosts. With none built it is 0.
double EconomyManager::CalculatorIncomeEntranceTicket() {
  const auto built = static_cast<double>(GameDataManager::GetListGameInParkActive().size());
  return Boosted(GameDataManager::Instance->ticketBuildingData->incomeBase * built);
}

double EconomyManager::CalculatorIncomeCarParking() {
  const double income = GameDataManager::Instance->carParkContent->baseIncome;
  // The guard is tested first and replaces the camera's factor: with both, the base is multiplied
  // by 5, not by 10.
  if (GameDataManager::isUpgradeSecurityGuard) return Boosted(income * kGuardFactor);
  if (GameDataManager::isUpgradeSecurityCamera) return Boosted(income * kCameraFactor);
  return Boosted(income);
}

// Clients a minute with all seats taken: 4 seats and a ride of 30 seconds give 8. The duration is
// above 0 when loaded, as `GameInParkData::Describe` checks.
float EconomyManager::GetCapacityConstruction(const GameInParkData& game) {
  return static_cast<float>(GameDataManager::GetAmountSeatConstruction(game.constructionType)) * 60 / game.duration;
}

// Counts full rides, whatever the number of visitors in the park.
double EconomyManager::CalculatorIncomeGameInParkInMinutes(const GameInParkData& game) {
  return CalculatorIncomeGameInPark(game) * GetCapacityConstruction(game);
}

double EconomyManager::CalculatorIncomeAllGameInPark() {
  double income = 0;
  for (const GameInParkData* game : GameDataManager::GetListGameInParkActive()) {
    income += CalculatorIncomeGameInParkInMinutes(*game);
  }
  return income;
}

// Adds the attractions, the entrance and the car park. `CalculatorSushiIncome` and
// `GetRewardSubConstruction` scale this sum, so a change here moves their payouts too.
double EconomyManager::CalculatorIncomeInMinutesAllConstruction() {
  const double entrance = CalculatorIncomeEntranceTicket() * CalculatorTotalVisitorInMin();
  const double carPark = CalculatorIncomeCarParking() * Common::AmountCarOccupied;
  return CalculatorIncomeAllGameInPark() + (entrance + carPark);
}

// With a park income of 1200 a minute the stand earns 10, or 15 with a figure bonus of 50 percent.
double EconomyManager::CalculatorSushiIncome() {
  return RaisedBy(CalculatorIncomeInMinutesAllConstruction() / kSushiDivisor,
                  CalculatorEpicValue(EpicType::SERVICE_SUSHI));
}

}  // namespace cove
