// A new island begins with an empty park. Whatever is not named here survives.
#include "engine/core/message_bus.h"
#include "engine/core/random.h"
#include "engine/machine/store.h"
#include "state/common.h"
#include "state/const_string.h"
#include "state/data/game_in_park_data.h"
#include "state/data/table.h"
#include "state/data/ticket_building_data.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"
#include "state/store/store_key.h"

namespace cove {

namespace {

constexpr int kLeastSeedMoney = 500;
constexpr int kMostSeedMoney = 999;

}  // namespace

void GameDataManager::ClearAllStateBuildNewIsLand() {
  // Only the levels in use are cleared. Their quest records and the visitor counts stay, so quest
  // progress carries over to the new island.
  for (const GameInParkData* game : Instance->lstGameInParkData->lstGameInParkContentData) {
    const ConstructionType type = game->constructionType;
    TheStore().SetInt(StoreKey(ConstString::IsGameBuiled, type), 0);
    SetLevelTicketPriceConstruction(type, 0);
    SetLevelSeatConstruction(type, 0);
    SetLevelQueueConstruction(type, 0);
  }
  // Runs over the whole table, so booths that were never opened are written as well.
  for (int booth = 0; booth < RowCount(Instance->ticketBuildingData->lstTicketBuilding); ++booth) {
    SetLevelEntranceTicket(booth, 0);
  }
  // One, not zero: the entrance needs at least one line, which is also the least that `MendStore`
  // accepts.
  currentAmountEntranceTicket = 1;
  currentLevelRestroom = 1;
  currentToilet = 0;
  currentLevelParkSpacing = 0;
  isUpgradeSecurityCamera = false;
  isUpgradeSecurityGuard = false;
  timeRevenue = 0;
  // The upper end of the range is exclusive, hence the + 1: the amount lies between 500 and 999.
  totalMoney.SetQuietly(Random().Range(kLeastSeedMoney, kMostSeedMoney + 1));
  TheStore().SetString(ConstString::QuestShow, "");

  SetupDataBuildNewIsLand();
}

void GameDataManager::SetupDataBuildNewIsLand() {
  isMarketingCampaignRunning = false;
  Common::AmountCarOccupied = 0;
  Common::IsBoostRevenue = false;
  Common::IsBoostFreeCheckIn.Set(false);
  Common::IsBoostSpeedGameInPark.Set(false);
  EconomyManager::UserInQueue = 0;
  if (EconomyManager::Instance) EconomyManager::Instance->CallbackUpgradeTicket();
  // Comes after the ticket callback, so that messages sent from there can still reach their
  // listeners.
  Bus().Clear();
  // Has to come last: the money and the parking level are written by a save, not on assignment.
  SaveData();
}

}  // namespace cove
