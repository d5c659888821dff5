#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/text/localization.h"
#include "engine/widgets/sprite.h"
#include "state/data/camera_zoom_data.h"
#include "state/data/epic_data.h"
#include "state/data/price_text.h"
#include "state/kinds.h"

namespace cove {

/// One development of an attraction, as its popup shows it.
struct DevelopmentGameInPark {
  Sprite icon;
  /// Handed to its text unchanged.
  std::string titlePopup;
  std::string description;

  void Describe(Fields& fields);
};

struct PriceUpgradeSeatsData {
  std::string price;
  /// The attraction's level, counted from 1, that unlocks these seats.
  int level = 0;
  /// `price` as a number; nothing when it is none.
  std::optional<double> amount;

  void Describe(Fields& fields);
};

struct LevelUpgradeData {
  std::vector<DevelopmentGameInPark> lstDevelopmentGameInPark;
  /// The next seats, by the present seat level.
  std::vector<PriceUpgradeSeatsData> lstPriceUpgradeSeatsData;
  /// The next queue places, by the present queue level.
  std::vector<PriceText> lstPriceUpgradeQueue;

  void Describe(Fields& fields);
};

/// The developments that raise an attraction's income, as parallel lists.
struct MultiplierData final : Asset {
  std::vector<Sprite> lstIcon;
  /// The level, counted from 1, from which each applies. The last is the highest level there is.
  std::vector<int> lstLevelDevelopment;
  /// The percent that each adds.
  std::vector<int> lstMultiplier;

  void Describe(Fields& fields) override;
};

/// One attraction.
struct GameInParkData final : Asset {
  PriceText priceBuilding;
  ConstructionType constructionType{};
  cove::LevelUpgradeData LevelUpgradeData;
  MultiplierData* multiplierData = nullptr;
  /// Seconds of a ride before any boost. The tutorial changes the roller coaster's.
  float duration = 0;
  int seatsDefault = 0;
  int queueDefault = 0;
  /// The next level costs `costBase` x `rate` ^ level.
  float costBase = 0;
  float rate = 0;
  /// A ticket starts from `costBaseIncome` + `rateIncome` x level.
  float costBaseIncome = 0;
  float rateIncome = 0;
  TextKey titleContent;
  /// The popup's three lines, handed to their texts unchanged.
  std::string upgradeContent;
  std::string increaseSeatingContent;
  std::string increaseQueueContent;
  int amountSeatsUpgrade = 0;
  int amountQueueUpgrade = 0;
  std::vector<EpicData> listEpicGameData;
  /// Where the camera looks while the popup is open.
  std::vector<CameraZoomData> lstCameraZoomData;

  void Describe(Fields& fields) override;
};

/// The attractions, in the order in which everything goes through them.
struct ListGameInParkData final : Asset {
  std::vector<GameInParkData*> lstGameInParkContentData;

  void Describe(Fields& fields) override;
};

}  // namespace cove
