#pragma once

#include "engine/scene/component.h"
#include "ui/buttons/price_button.h"

namespace cove {

class LocalizedText;
struct TicketBuildingData;

/// One booth's row in the entrance's popup. It sells the booth's levels, and also while the popup is closed it counts
/// the booth's line and tells the entrance how long a check-in takes.
class TicketBuildingUI final : public Component {
 public:
  /// Set `indexBuilding` first.
  void InitData(const TicketBuildingData& data);
  /// Buys the next level.
  void UpgradeTimeTicket();

  /// From 0.
  int indexBuilding = 0;
  const TicketBuildingData* ticketBuildingDataData = nullptr;
  /// The guests who stand in this booth's line.
  int amountUserInQueue = 0;

 private:
  bool IsAtMaximum() const;
  void ShowLevel() const;
  void ShowVisitors();
  void StateButtonUpgrade();
  void SendDurationTicketEntrance();
  void CallbackUpdateStateUiPeopleInQueue(int guests);

  int _currentLevel = 0;
  PriceButton _upgradeBtn;
  Handle<LocalizedText> _userAttendedInfo;
  Handle<LocalizedText> _levelBuildingTxt;
  Handle<Text> _peopleInQueueTxt;
  Handle<Object> _goodStatus;
  Handle<Object> _normalStatus;
  Handle<Object> _overLoadStatus;
};

/// At all of those booths together.
int GuestsInLines(const std::vector<Handle<TicketBuildingUI>>& rows);

}  // namespace cove
