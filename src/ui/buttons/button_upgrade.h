#pragma once

#include "state/kinds.h"
#include "ui/buttons/hold_button.h"

namespace cove {

/// A purchase button. It buys nothing itself: it sends a request, which the park applies and the open popup charges.
class ButtonUpgrade final : public HoldButton {
 public:
  ButtonUpgrade();

  void HandlerEventClickButton() const;
  void Describe(Fields& fields) override;

  /// `GAME_IN_PARK` stands for the attraction whose popup is open.
  ConstructionType constructionType = ConstructionType::CAR_PARK;
  // What it asks for.
  bool parkingSpace = false;
  bool securityCamera = false;
  bool securityGuard = false;
  bool timeTicket = false;
  bool buildNewTicket = false;
  bool ticketPrice = false;
  bool seating = false;
  bool queue = false;
  bool reduceTime = false;
  bool gameFerrisWheel = false;
  bool gameRollerCoaster = false;
  bool gameBalloon = false;
  bool gameGroundFerris = false;

 private:
  void OnCreate() override;
  void OnFirstRun() override;
};

}  // namespace cove
