#pragma once

#include "ui/buttons/island_seller.h"
#include "ui/popup/popup.h"

namespace cove {

class Image;

/// Lists the islands that the player owns and the next one, which it sells. It opens on "OpenIslandManager", and tells
/// nobody of its opening or closing.
class IslandInfoPopup final : public ScreenPopup, public IslandSeller {
 public:
  /// Pays, empties the park and has it rebuilt. All of it is written within one frame, so the save gets all or nothing.
  void BuyNewIsLand() override;
  void ClosePopup() override { Dismiss(); }

 private:
  void OnFirstRun() override;
  void OpenAtTheEnd();

  void AssignObjects();
  void InitIslandItem();
  void CheckNotificationBuildNewIsLand() const;

  Handle<Object> _contentListIsland;
  /// The list opens at this end, where the island for sale is.
  Handle<Object> _closingRow;
  Handle<Image> _notificationBuildNewIsLand;
};

}  // namespace cove
