#pragma once

#include <vector>

#include "ui/popup/popup.h"

namespace cove {

class EpicElementDetail;
class EpicUpgradeUI;
class Image;
struct FigureView;

/// The collection: the park-wide figures, and a row for each attraction that is built. It also tells the park which
/// figures live there.
class EpicUpgradeInfoPopup final : public ScreenPopup {
 public:
  /// Takes the figure's detail with it, which the back key would otherwise leave standing over the park.
  void ClosePopup() override;

  /// Every tile, from the top down.
  std::vector<Handle<EpicUpgradeUI>> epicUpgradeUis;

 private:
  void OnFirstRun() override;
  void InitPopup(ConstructionType type) override;

  void BuildCollection();
  void CreateRow(int index);
  void CollectTiles();
  void OnBuilt(ConstructionType type);
  void AnnounceOwnedFigures();
  void UpdateTiles();
  void UpdateBadges();
  void ShowDetail(const FigureView& view);

  Handle<Image> _notification;
  Handle<Image> _notificationMascots;
  Handle<Object> _parentListEpicUpgrade;
  Handle<EpicElementDetail> _epicElementDetail;
};

}  // namespace cove
