/*
 * Fills one row of an attraction's list of developments with its level, its multiplier and an icon
 * that shows once the level is reached.
 */
#include "ui/constructions/item_multiplier.h"

#include <fmt/format.h>

#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "state/common.h"
#include "state/data/game_in_park_data.h"
#include "state/data/table.h"
#include "state/game_data_manager.h"
#include "ui/popup/parts.h"

namespace cove {

void ItemMultiplier::InitData(const GameInParkData& data) const {
  auto& levelTxt = Part<Text>(GetObject(), "LevelTxt");
  auto& multiplierTxt = Part<Text>(GetObject(), "LevelMultiplierTxt");
  auto& icon = Part<Image>(GetObject(), "IconImg");
  // The first level has no entry in the lists, so its row gets fixed texts and returns before a
  // negative index is used.
  if (index < 0) {
    levelTxt.SetText("1");
    multiplierTxt.SetText(Common::iconMoney);
    icon.GetObject().SetActive(false);
    return;
  }

  const MultiplierData& ladder = *data.multiplierData;
  // Levels, multipliers and icons are parallel lists, so one index must mean the same development
  // in each.
  const int level = NearestRow(ladder.lstLevelDevelopment, index);
  levelTxt.SetText(std::to_string(level));
  multiplierTxt.SetText(Common::iconMoney +
                        Localize("unit_percent_plus", {std::to_string(NearestRow(ladder.lstMultiplier, index))}));
  icon.SetSprite(NearestRow(ladder.lstIcon, index));
  // Stored levels start at 0: a development at 10 shows its icon from stored level 9.
  const int shownLevel = GameDataManager::GetLevelTicketPriceGame(data.constructionType) + 1;
  icon.GetObject().SetActive(shownLevel >= level);
}

}  // namespace cove
