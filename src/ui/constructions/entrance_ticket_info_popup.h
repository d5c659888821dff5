#pragma once

#include "ui/buttons/price_button.h"
#include "ui/constructions/construction_popup.h"

namespace cove {

/// Sells ticket booths, and holds a `TicketBuildingUI` for each that is open.
class EntranceTicketInfoPopup final : public ConstructionPopup {
 public:
  /// Refreshes the texts and the build button.
  void InitData();

 private:
  void OnFirstRun() override;
  bool OpensFor(ConstructionType type) const override { return type == ConstructionType::ENTRANCE_TICKETS; }
  void OnOpening(ConstructionType type) override;
  void UpdateButtons() override;

  void ShowFigures() const;
  Object& CreateRow(int booth);
  void CallbackBuildNewTicket();

  Handle<Object> _parentListTicket;
  Handle<Text> _ticketPriceTxt;
  Handle<Text> _entranceTicketTxt;
  Handle<Text> _visitorTxt;
  PriceButton _buildingBtn;
};

/// Marks the row that builds the next booth.
class BuildNewTicketUI final : public Component {};

}  // namespace cove
