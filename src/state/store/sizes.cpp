// What follows from the stored levels and the data assets without being a price or an income.
#include "state/data/ads_booster_data.h"
#include "state/data/car_park_content.h"
#include "state/data/game_in_park_data.h"
#include "state/data/table.h"
#include "state/game_data_manager.h"

namespace cove {

namespace {

// Reads one int field of the attraction's record through a pointer to member. A type without a
// record gives 0, so the sums below also come to 0 for it, whatever its stored level.
int NumberOf(ConstructionType type, int GameInParkData::* field) {
  const GameInParkData* game = GameDataManager::GetGameInParkDataFromConstructionType(type);
  return game != nullptr ? game->*field : 0;
}

}  // namespace

// Searches the list in order and returns the first record of the type, or null when there is none,
// so callers check before use. The pointer leads to the shared record, not to a copy.
GameInParkData* GameDataManager::GetGameInParkDataFromConstructionType(ConstructionType type) {
  for (GameInParkData* game : Instance->lstGameInParkData->lstGameInParkContentData) {
    if (game->constructionType == type) return game;
  }
  return nullptr;
}

std::vector<GameInParkData*> GameDataManager::GetListGameInParkActive() {
  // This copies the list of pointers, so the erasing below leaves the data asset's own list whole.
  // The records themselves are still shared.
  std::vector<GameInParkData*> games = Instance->lstGameInParkData->lstGameInParkContentData;
  std::erase_if(games, [](const GameInParkData* game) { return !IsGameBuilded(game->constructionType); });
  return games;
}

int GameDataManager::GetDefaultSeatsConstruction(ConstructionType type) {
  return NumberOf(type, &GameInParkData::seatsDefault);
}

int GameDataManager::GetAmountSeatsUpgradeConstruction(ConstructionType type) {
  return NumberOf(type, &GameInParkData::amountSeatsUpgrade);
}

// The level counts upgrades bought on top of the default: 4 default seats and 2 per upgrade give 4
// + 3 * 2 = 10 at level 3.
int GameDataManager::GetAmountSeatConstruction(ConstructionType type) {
  return GetDefaultSeatsConstruction(type) + GetLevelSeatConstruction(type) * GetAmountSeatsUpgradeConstruction(type);
}

int GameDataManager::GetTotalSeatsOfConstruction(ConstructionType type) {
  const GameInParkData* game = GetGameInParkDataFromConstructionType(type);
  // One more than the number of price rows, so 5 rows give 6. Neither the default seats nor the
  // seats per upgrade enter into it.
  return game != nullptr ? RowCount(game->LevelUpgradeData.lstPriceUpgradeSeatsData) + 1 : 0;
}

int GameDataManager::GetDefaultQueueConstruction(ConstructionType type) {
  return NumberOf(type, &GameInParkData::queueDefault);
}

int GameDataManager::GetAmountQueueUpgradeConstruction(ConstructionType type) {
  return NumberOf(type, &GameInParkData::amountQueueUpgrade);
}

// Built like the seats, from the queue's own level, default and step.
int GameDataManager::GetAmountQueueConstruction(ConstructionType type) {
  return GetDefaultQueueConstruction(type) + GetLevelQueueConstruction(type) * GetAmountQueueUpgradeConstruction(type);
}

// The slots at the present level: 3 default slots and 2 per upgrade make 7 at level 2.
int GameDataManager::GetAmountCarSpacing() {
  return Instance->carParkContent->defaultSlot + currentLevelParkSpacing * GetAmountCarUpgrade();
}

int GameDataManager::GetAmountCarUpgrade() { return Instance->carParkContent->amountSlotUpgrade; }

const std::string& GameDataManager::GetPriceUpgradeCarParkSpacing() {
  // The present level picks the row, and the price stays in its text form.
  return NearestRow(Instance->carParkContent->lstPriceCarEntranceDataUpgrade, currentLevelParkSpacing).text;
}

int GameDataManager::GetAmountUserInShip() { return Instance->adsBoosterData->amountUserInShip; }

}  // namespace cove
