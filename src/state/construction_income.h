#pragma once

#include "engine/scene/component.h"
#include "state/kinds.h"

namespace cove {

struct TicketSale;

/// Turns one construction's tickets, or the car park's running fee, into money. Each construction carries one.
class ConstructionIncome final : public Component {
 public:
  ConstructionType constructionType = ConstructionType::CAR_PARK;

  void Describe(Fields& fields) override;

 private:
  void OnFirstRun() override;

  static void CalculatorIncomeCarPark();
  void CreditTicket(const TicketSale& sale);
  double TicketPrice() const;
};

}  // namespace cove
