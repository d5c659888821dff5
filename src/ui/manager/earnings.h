#pragma once

#include "state/common.h"
#include "state/economy_manager.h"

// The incomes per minute that both statistics screens show.
namespace cove {

inline constexpr double kSecondsPerMinute = 60;

inline double EntranceEarnings() {
  return EconomyManager::CalculatorIncomeEntranceTicket() * EconomyManager::CalculatorTotalVisitorInMin();
}

/// The car park is paid its fee every second, however many cars are parked.
inline double ParkingEarnings() { return EconomyManager::CalculatorIncomeCarParking() * kSecondsPerMinute; }

}  // namespace cove
