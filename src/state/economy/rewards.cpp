// What an absence earns, and what the investor gives.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/machine/machine.h"
#include "state/data/ads_booster_data.h"
#include "state/economy/percent.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"

namespace cove {

namespace {

/// The least minutes of income that the first row of the investor's table pays.
constexpr float kLeastInvestorMinutes = 2;

// A row applies to the rolls above the previous row's highest, up to and including its own.
struct GoldReward {
  int highestRoll;
  int gold;
};
// The rows must stay in rising order, since the first that fits wins: 1 to 50 gives 5, 51 to 80
// gives 10, 81 to 95 gives 15.
constexpr GoldReward kInvestorGold[] = {{50, 5}, {80, 10}, {95, 15}};
constexpr int kInvestorGoldJackpot = 30;

/// From 1 to 100; the investor's figure adds higher rolls.
int RollForInvestor() {
  // The upper bound is exclusive. A figure of 20 rolls from 1 to 120, which raises the jackpot's
  // chance from 5 in 100 to 25 in 120.
  return Random().Range(1, 101 + EconomyManager::CalculatorEpicValue(EpicType::SERVICE_MRMILLION));
}

}  // namespace

// An allowance of 300 minutes with a bonus of 20 percent becomes 360.
float EconomyManager::CalculatorTimeReceiveIncomeWhenExitGame() {
  return RaisedBy(Instance->maxTimeReceiveIncomeWhenExitGame, CalculatorEpicValue(EpicType::SERVICE_TIME_CLOSE));
}

double EconomyManager::GetMinutesSinceExit() {
  const DateTime now = TheDevice().Now();
  const std::optional<DateTime> exit = DateTime::Parse(GameDataManager::timeExitApp.Get(), now.offset);
  if (!exit) {
    LogWarning("The stored exit time cannot be read, and counts as no absence.");
    return 0;
  }
  // A clock that was set back gives a negative span, which must not turn into negative income.
  return std::max((now - *exit).count() / 60, 0.0);
}

// The whole absence is paid at the present income per minute. With an allowance of 300, being away
// for 400 minutes pays for 300.
double EconomyManager::CalculationIncomeExitGame() {
  const double minutes = std::min<double>(GetMinutesSinceExit(), CalculatorTimeReceiveIncomeWhenExitGame());
  return minutes * CalculatorIncomeInMinutesAllConstruction();
}

// Each row pays between the previous row's minutes and its own, so the table must rise in percent.
// With rows of 50 percent for 5 minutes and 80 percent for 10, a roll of 60 draws between 5 and 10
// minutes of income.
double EconomyManager::GetRewardInvestorsMoney() {
  const int roll = RollForInvestor();
  float least = kLeastInvestorMinutes;
  for (const InvestorRewardPercent& row : GameDataManager::Instance->adsBoosterData->lstInvestorRewardPercent) {
    if (row.percent >= roll) return Random().Between(least, row.value) * CalculatorIncomeInMinutesAllConstruction();
    least = row.value;
  }
  return 0;
}

int EconomyManager::GetRewardInvestorsGold() {
  const int roll = RollForInvestor();
  for (const auto& [highestRoll, gold] : kInvestorGold) {
    if (roll <= highestRoll) return gold;
  }
  return kInvestorGoldJackpot;
}

}  // namespace cove
