#pragma once

#include "state/common.h"
#include "state/economy_manager.h"

// The incomes per minute that both statistics screens show.
namespace cove {

inline double EntranceEarnings() {
  return EconomyManager::CalculatorIncomeEntranceTicket() * EconomyManager::CalculatorTotalVisitorInMin();
}

inline double ParkingEarnings() { return EconomyManager::CalculatorIncomeCarParking() * Common::AmountCarOccupied; }

}  // namespace cove
