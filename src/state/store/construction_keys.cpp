// The stored values that exist once for each construction, booth, quest or booster.
#include "engine/machine/store.h"
#include "state/const_string.h"
#include "state/game_data_manager.h"
#include "state/store/store_key.h"

namespace cove {

// The roller coaster counts as built whatever is stored, so an empty park still has one
// attraction, even after a new island has written 0 for it.
bool GameDataManager::IsGameBuilded(ConstructionType type) {
  return type == ConstructionType::ROLLER_COASTER || TheStore().GetInt(StoreKey(ConstString::IsGameBuiled, type)) != 0;
}

// Only ever marks as built. The way back is `ClearAllStateBuildNewIsLand`, which writes 0 under
// the same key.
void GameDataManager::SetStateBuildNewGame(ConstructionType type) {
  TheStore().SetInt(StoreKey(ConstString::IsGameBuiled, type), 1);
}

// A missing entry reads as 1, so a construction counts as not yet built for the first time until
// `SetIsFirstBuildConstruction` stores 0. Clearing the park for a new island leaves this flag
// alone.
bool GameDataManager::GetIsFirstBuildConstruction(ConstructionType type) {
  return TheStore().GetInt(StoreKey(ConstString::IsFirstBuildConstruction, type), 1) == 1;
}

void GameDataManager::SetIsFirstBuildConstruction(ConstructionType type) {
  TheStore().SetInt(StoreKey(ConstString::IsFirstBuildConstruction, type), 0);
}

// Levels count from 0. `MendStore` holds this one below the last entry of the attraction's
// `lstLevelDevelopment`.
int GameDataManager::GetLevelTicketPriceGame(ConstructionType type) {
  return TheStore().GetInt(StoreKey(ConstString::LevelTicketPrice, type));
}

// Stores the level as given. Like the other setters here it checks no range, so the caller must
// stay within the table.
void GameDataManager::SetLevelTicketPriceConstruction(ConstructionType type, int level) {
  TheStore().SetInt(StoreKey(ConstString::LevelTicketPrice, type), level);
}

// The record that belongs to the ticket price level, under its own key. A new island sets the
// level back to 0 but not the record, so the two may differ.
int GameDataManager::GetLevelQuestTicketPriceGame(ConstructionType type) {
  return TheStore().GetInt(StoreKey(ConstString::LevelQuestTicketPrice, type));
}

void GameDataManager::SetLevelQuestTicketPriceConstruction(ConstructionType type, int level) {
  TheStore().SetInt(StoreKey(ConstString::LevelQuestTicketPrice, type), level);
}

// Counts paid seat upgrades, so its top value equals the number of rows in the price table, not
// the last row's index.
int GameDataManager::GetLevelSeatConstruction(ConstructionType type) {
  return TheStore().GetInt(StoreKey(ConstString::LevelSeat, type));
}

void GameDataManager::SetLevelSeatConstruction(ConstructionType type, int level) {
  TheStore().SetInt(StoreKey(ConstString::LevelSeat, type), level);
}

int GameDataManager::GetLevelSeatQuestConstruction(ConstructionType type) {
  return TheStore().GetInt(StoreKey(ConstString::LevelSeatQuest, type));
}

void GameDataManager::SetLevelSeatQuestConstruction(ConstructionType type, int level) {
  TheStore().SetInt(StoreKey(ConstString::LevelSeatQuest, type), level);
}

// Bounded like the seat level, but by the rows of the queue's price table.
int GameDataManager::GetLevelQueueConstruction(ConstructionType type) {
  return TheStore().GetInt(StoreKey(ConstString::LevelQueue, type));
}

void GameDataManager::SetLevelQueueConstruction(ConstructionType type, int level) {
  TheStore().SetInt(StoreKey(ConstString::LevelQueue, type), level);
}

int GameDataManager::GetLevelQueueQuestConstruction(ConstructionType type) {
  return TheStore().GetInt(StoreKey(ConstString::LevelQueueQuest, type));
}

void GameDataManager::SetLevelQueueQuestConstruction(ConstructionType type, int level) {
  TheStore().SetInt(StoreKey(ConstString::LevelQueueQuest, type), level);
}

// Also used for `CAR_PARK`, not only for attractions. A new island does not reset it.
int GameDataManager::GetVisitorConstruction(ConstructionType type) {
  return TheStore().GetInt(StoreKey(ConstString::Visitor, type));
}

void GameDataManager::SetVisitorConstruction(ConstructionType type, int visitor) {
  TheStore().SetInt(StoreKey(ConstString::Visitor, type), visitor);
}

int GameDataManager::GetVisitorQuestConstruction(ConstructionType type) {
  return TheStore().GetInt(StoreKey(ConstString::VisitorQuest, type));
}

void GameDataManager::SetVisitorQuestConstruction(ConstructionType type, int visitor) {
  TheStore().SetInt(StoreKey(ConstString::VisitorQuest, type), visitor);
}

// `index` is the booth's row in the ticket building table, from 0, and takes the place of a
// construction in the key.
int GameDataManager::GetLevelEntranceTicket(int index) {
  return TheStore().GetInt(StoreKey(ConstString::LevelTicket, index));
}

void GameDataManager::SetLevelEntranceTicket(int index, int level) {
  TheStore().SetInt(StoreKey(ConstString::LevelTicket, index), level);
}

int GameDataManager::GetLevelQuestEntranceTicket(int index) {
  return TheStore().GetInt(StoreKey(ConstString::LevelTicketQuest, index));
}

void GameDataManager::SetLevelQuestEntranceTicket(int index, int level) {
  TheStore().SetInt(StoreKey(ConstString::LevelTicketQuest, index), level);
}

// The key needs both parts, because one construction can have several quests, such as `SEATS` and
// `QUEUES`. The level runs from 0 to the number of targets in the quest.
int GameDataManager::GetLevelQuest(ConstructionType type, QuestType quest) {
  return TheStore().GetInt(StoreKey(ConstString::QuestData, type, quest));
}

void GameDataManager::SetLevelQuest(ConstructionType type, QuestType quest, int level) {
  TheStore().SetInt(StoreKey(ConstString::QuestData, type, quest), level);
}

// Counts per booster. The same base without an ending is the key of `amountUserViewAds`, and
// writing one does not update the other.
int GameDataManager::GetAmountUserViewAds(AdsType type) {
  return TheStore().GetInt(StoreKey(ConstString::AmountUserViewAds, type));
}

void GameDataManager::SetAmountUserViewAds(AdsType type, int amount) {
  TheStore().SetInt(StoreKey(ConstString::AmountUserViewAds, type), amount);
}

}  // namespace cove
