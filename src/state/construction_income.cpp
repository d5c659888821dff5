/*
 * Adds income to the total money in one of two ways, chosen once by construction type: the car
 * park earns on a timer, everything else when its own ticket message arrives. The price is worked
 * out when the sale is handled, so the sale itself only has to say whether the visitor is a VIP.
 */
#include "state/construction_income.h"

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"
#include "state/messages.h"

namespace cove {

namespace {

constexpr Seconds kParkingFeePeriod{1};
constexpr double kVipFactor = 3;

}  // namespace

void ConstructionIncome::Describe(Fields& fields) { fields.Required("constructionType", constructionType); }

void ConstructionIncome::OnFirstRun() {
  if (constructionType == ConstructionType::CAR_PARK) {
    Every(this, kParkingFeePeriod, CalculatorIncomeCarPark);
  } else {
    Bus().Listen(MessageName::BuyTicket(constructionType), this, &ConstructionIncome::CreditTicket, Takes::NextFrame);
  }
}

void ConstructionIncome::CalculatorIncomeCarPark() {
  GameDataManager::totalMoney += EconomyManager::CalculatorIncomeCarParking();
}

void ConstructionIncome::CreditTicket(const TicketSale& sale) {
  // At a price of 50, a VIP sale adds 150 and an ordinary one 50.
  GameDataManager::totalMoney += TicketPrice() * (sale.isVip ? kVipFactor : 1);
}

double ConstructionIncome::TicketPrice() const {
  // Entrance tickets have their own formula and must be sorted out before the attraction lookup.
  if (constructionType == ConstructionType::ENTRANCE_TICKETS) return EconomyManager::CalculatorIncomeEntranceTicket();
  if (const GameInParkData* game = GameDataManager::GetGameInParkDataFromConstructionType(constructionType)) {
    return EconomyManager::CalculatorIncomeGameInPark(*game);
  }
  // A type without attraction data is logged and priced at 0, so the total stays unchanged.
  LogError("{} sold a ticket, but is no attraction.", NameOf(constructionType));
  return 0;
}

}  // namespace cove
