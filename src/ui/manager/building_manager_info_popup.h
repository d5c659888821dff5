#pragma once

#include <vector>

#include "state/kinds.h"
#include "ui/manager/manager_tab.h"

namespace cove {

class BuildNewGameUI;
class NotificationConstruction;

/// The build tab: a card for each attraction, and the badges that say that one can be afforded.
class BuildingManagerInfoPopup final : public ManagerTab {
 public:
  void InitTab() override;
  void DisableTab() override { _popupGroup->SetActive(false); }

  void CheckNotificationBuildNewGame() const;
  /// Shows or hides the signs that stand on that attraction's ground.
  void SetStateNotificationConstruction(ConstructionType type, bool isDisable) const;

 private:
  void OnFirstRun() override;

  void CreateCards();
  void ShowInParkBadge(bool shown) const;

  Handle<Object> _popupGroup;
  std::vector<Handle<BuildNewGameUI>> _lstBuildNewGameUi;
  /// Over the manager's house, and on the display's build button.
  Handle<Object> _notificationBuildNewGameInPark;
  Handle<Image> _notificationBuildNewGameUI;
  std::vector<Handle<NotificationConstruction>> _lstNotificationConstruction;
};

}  // namespace cove
