// How the attractions compare, and how far the park has come.
#include <algorithm>
#include <utility>

#include "state/data/island_data.h"
#include "state/data/table.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"

namespace cove {

namespace {

// Returned whatever number of stages the caller asks for.
constexpr int kStageWithEveryIsland = 4;
/// The last stage is reached when so many minutes of income pay for the next island.
constexpr double kMinutesToNextIsland = 30;

}  // namespace

// Compares the attraction with all the built ones; with fewer than two there is nothing to
// compare. The flags are only touched when the income matches, so asking about a middling
// attraction uses up no label. If all earn the same, the first call gives "best_ride" and the
// second "least_profit".
std::string EconomyManager::GetStateGameInParkStats(const GameInParkData& game) {
  std::vector<double> incomes;
  for (const GameInParkData* built : GameDataManager::GetListGameInParkActive()) {
    incomes.push_back(CalculatorIncomeGameInParkInMinutes(*built));
  }
  if (incomes.size() < 2) return {};

  const double income = CalculatorIncomeGameInParkInMinutes(game);
  const auto [least, most] = std::ranges::minmax(incomes);
  if (income >= most && !std::exchange(Instance->isBestProfitSetup, true)) return "best_ride";
  if (income <= least && !std::exchange(Instance->isLeastProfitSetup, true)) return "least_profit";
  return {};
}

void EconomyManager::CallbackUpgradeTicket() {
  isBestProfitSetup = false;
  isLeastProfitSetup = false;
}

int EconomyManager::GetStateEconomy(int amountTargetEconomy) {
  const std::vector<IslandItem>& islands = GameDataManager::Instance->islandData->lstIslandData;
  // Must precede the price lookup, which needs an island that is still for sale.
  if (GameDataManager::currentAmountIsland >= RowCount(islands)) return kStageWithEveryIsland;

  const double price = CalculatorIsLandPrice(NearestRow(islands, GameDataManager::currentAmountIsland));
  const double earnings = kMinutesToNextIsland * CalculatorIncomeInMinutesAllConstruction();
  // Finds the first step that the earnings miss. For a price of 1000 in five stages, earnings of
  // 450 pass 200 and 400 but miss 600, which gives 2.
  for (int stage = 1; stage <= amountTargetEconomy; ++stage) {
    if (earnings < price / amountTargetEconomy * stage) return stage - 1;
  }
  return amountTargetEconomy - 1;
}

}  // namespace cove
