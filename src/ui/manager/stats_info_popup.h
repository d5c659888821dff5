#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "state/kinds.h"
#include "ui/manager/manager_tab.h"

namespace cove {

class Text;
class TicketBuildingUI;
struct GameInParkData;

/// The statistics tab: the earnings by source, how full the park is, and a row for each built attraction.
class StatsInfoPopup final : public ManagerTab {
 public:
  void InitTab() override;
  void DisableTab() override { _popupGroup->SetActive(false); }

  /// Writes every line of the summary.
  void InitDescription() const;
  void UpdateStateQueueStats() const;
  void UpdateStateFreeParkingStats() const;

 private:
  void OnFirstRun() override;

  Routine KeepGaugesUpToDate();
  void CollectBoothRows();
  void CreateRow(const GameInParkData& game) const;
  void OnBuilt(ConstructionType type);
  void OnCarsChanged();

  Handle<Object> _popupGroup;
  Handle<Text> _attractionRideEarningsTxt;
  Handle<Text> _entranceFeeEarningsTxt;
  Handle<Text> _parkingSpaceEarningsTxt;
  Handle<Text> _visitorRateTxt;
  Handle<Text> _attractionRideCapacityTxt;
  Handle<Text> _queuesTxt;
  Handle<Text> _freeParkingSpacesTxt;
  Handle<Image> _bgQueuesImg;
  Handle<Image> _bgFreeParkingSpacesImg;
  Handle<Object> _parentGameInParkStats;
  std::vector<Handle<TicketBuildingUI>> _lstTicketBuilding;
};

}  // namespace cove
