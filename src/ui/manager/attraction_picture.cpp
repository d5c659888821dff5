/*
 * Picks an attraction's icon by its position in the attraction table: the fourth entry takes the
 * fourth icon, so both lists must keep the same order. An unlisted type takes icon 0.
 */
#include "ui/manager/attraction_picture.h"

#include <algorithm>

#include "presentation/look/sprite_manager.h"
#include "state/data/game_in_park_data.h"
#include "state/game_data_manager.h"

namespace cove {

Sprite AttractionPicture(const GameInParkData& game) {
  const std::vector<GameInParkData*>& games = GameDataManager::Instance->lstGameInParkData->lstGameInParkContentData;
  const auto listed = std::ranges::find(games, game.constructionType, &GameInParkData::constructionType);
  return SpriteManager::Instance->lstIconNewGameUi.at(listed != games.end() ? listed - games.begin() : 0);
}

}  // namespace cove
