/*
 * Answers the screens' questions about attractions and islands straight from the game's data
 * tables, keeping no state of its own. The references and pointers it returns lead into those
 * tables.
 */
#include "ui/manager/catalogue.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "presentation/look/sprite_manager.h"
#include "state/data/game_in_park_data.h"
#include "state/data/island_data.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"
#include "ui/buttons/price_button.h"

namespace cove {

const std::vector<GameInParkData*>& AllAttractions() {
  return GameDataManager::Instance->lstGameInParkData->lstGameInParkContentData;
}

Sprite AttractionPicture(const GameInParkData& game) {
  const std::vector<GameInParkData*>& games = AllAttractions();
  const auto listed = std::ranges::find(games, game.constructionType, &GameInParkData::constructionType);
  // The position in the table is also the position in the icon list, so the two must be kept in
  // the same order. An attraction at index 3 takes icon 3.
  return SpriteManager::Instance->lstIconNewGameUi.at(listed != games.end() ? listed - games.begin() : 0);
}

Object* CameraTargetOf(ConstructionType type) {
  using enum ConstructionType;
  constexpr std::pair<ConstructionType, std::string_view> kTargets[] = {
      {CAR_PARK, "Car park Collider"},        {ENTRANCE_TICKETS, "Ticket Collider"},
      {ROLLER_COASTER, "Section 1 Collider"}, {GROUND_FERRIS, "Section 2 Collider"},
      {WHEEL, "Section 3 Collider"},          {BALLOON, "Section 4 Collider"},
      {UpDownGame, "Section 5 Collider"},     {CINEMA, "Section 6 Collider"},
      {WATER_DINO, "Section 9 Collider"},
  };
  // A kind without an entry falls through to null, and a first build then goes ahead without a
  // flight.
  for (const auto& [kind, name] : kTargets) {
    if (kind == type) return TheWorld().Find(name);
  }
  return nullptr;
}

const std::vector<IslandItem>& AllIslands() { return GameDataManager::Instance->islandData->lstIslandData; }

const IslandItem* IslandForSale() {
  const int owned = GameDataManager::currentAmountIsland;
  // The number owned doubles as the index of the next island: with two owned, index 2 is for sale.
  // Once the number reaches the list's size, nothing is left.
  return owned < std::ssize(AllIslands()) ? &AllIslands()[owned] : nullptr;
}

bool CanPayNextIsland() {
  const IslandItem* island = IslandForSale();
  // The null test comes first, so no price is worked out when all islands are owned.
  return island != nullptr && CanPay(EconomyManager::CalculatorIsLandPrice(*island));
}

}  // namespace cove
