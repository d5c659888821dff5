#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/text/localization.h"
#include "engine/widgets/sprite.h"
#include "state/data/game_in_park_data.h"

namespace cove {

struct IslandItem {
  Sprite icon;
  TextKey title;
  /// Handed to its text unchanged.
  std::string content;
  /// The percent that owning it adds to every income.
  int multiplier = 0;
  double price = 0;
  /// The attractions that come with it.
  std::vector<GameInParkData*> lstGameInParkAvailable;

  void Describe(Fields& fields);
};

struct IslandData final : Asset {
  /// In buying order; the first is owned from the start.
  std::vector<IslandItem> lstIslandData;

  void Describe(Fields& fields) override;
};

}  // namespace cove
