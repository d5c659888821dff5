/*
 * Brings the stored numbers back into the ranges that the data tables allow. `MendStore` walks
 * through the attractions, car park, entrance, counters, figures and quests, takes each upper
 * bound from the matching table and lets `KeepWithin` do the clamping. Money is stored as text and
 * has a check of its own. The tutorial mark is handled apart, by `MendTutorialMark`, which needs
 * no tables.
 */
#include "state/store/mend_store.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/machine/store.h"
#include "state/const_string.h"
#include "state/data/campaign_data.h"
#include "state/data/car_park_content.h"
#include "state/data/game_in_park_data.h"
#include "state/data/island_data.h"
#include "state/data/price_text.h"
#include "state/data/quest_data.h"
#include "state/data/restroom_data.h"
#include "state/data/table.h"
#include "state/data/ticket_building_data.h"
#include "state/game_data_manager.h"
#include "state/store/store_key.h"

namespace cove {

namespace {

/// Leaves a count room to go on counting.
constexpr int kLargestCount = std::numeric_limits<int>::max() / 2;

// A missing key reads as `least`, so it counts as valid and is neither written nor logged. With 0
// to 4, a stored 7 becomes 4 and a stored -1 becomes 0. `most` must not be below `least`, as
// `std::clamp` requires, so the tables behind the bounds may not be empty.
void KeepWithin(std::string_view key, int least, int most) {
  const int stored = TheStore().GetInt(key, least);
  const int valid = std::clamp(stored, least, most);
  if (valid == stored) return;
  LogError("The stored \"{}\" is {}, outside {} to {}, and becomes {}.", key, stored, least, most, valid);
  TheStore().SetInt(key, valid);
}

void MendMoney() {
  const std::string text = TheStore().GetString(ConstString::TotalMoney);
  // Text that does not parse falls back to the entry read as an integer. Only the sign matters;
  // there is no upper limit.
  if (ParseAmount(text).value_or(TheStore().GetInt(ConstString::TotalMoney)) >= 0) return;
  LogError("The stored \"{}\" is negative, and becomes 0.", ConstString::TotalMoney);
  TheStore().SetString(ConstString::TotalMoney, "0");
}

/// A value and its record, both counted from 0.
template <class Ending>
void KeepPairWithin(std::string_view base, std::string_view recordBase, Ending ending, int most) {
  // Each is clamped by itself, and a record below its value is not raised to it.
  KeepWithin(StoreKey(base, ending), 0, most);
  KeepWithin(StoreKey(recordBase, ending), 0, most);
}

void MendAttraction(const GameInParkData& game) {
  const ConstructionType type = game.constructionType;
  const LevelUpgradeData& tables = game.LevelUpgradeData;
  // The list must not be empty. Its last entry is one past the top level: an entry of 100 allows
  // levels 0 to 99.
  const int topLevel = game.multiplierData->lstLevelDevelopment.back() - 1;
  KeepPairWithin(ConstString::LevelTicketPrice, ConstString::LevelQuestTicketPrice, type, topLevel);
  // Each row is the price of one upgrade, so five rows allow levels 0 to 5, without the - 1 used
  // for the ticket price.
  KeepPairWithin(ConstString::LevelSeat, ConstString::LevelSeatQuest, type, RowCount(tables.lstPriceUpgradeSeatsData));
  KeepPairWithin(ConstString::LevelQueue, ConstString::LevelQueueQuest, type, RowCount(tables.lstPriceUpgradeQueue));
  KeepPairWithin(ConstString::Visitor, ConstString::VisitorQuest, type, kLargestCount);
  for (const EpicData& figure : game.listEpicGameData) {
    KeepWithin(StoreKey(ConstString::EpicFragments, figure.epicType, type), 0, figure.MaxFragments());
  }
}

void MendCarPark(const CarParkContent& carPark) {
  // Here the level is itself a row index, so three rows allow 0 to 2.
  const int topLevel = RowCount(carPark.lstCarEntranceDataUpgrade) - 1;
  KeepWithin(ConstString::CurrentParkSpacing, 0, topLevel);
  KeepWithin(ConstString::CurrentParkSpacingQuest, 0, topLevel);
  KeepPairWithin(ConstString::Visitor, ConstString::VisitorQuest, ConstructionType::CAR_PARK, kLargestCount);
}

void MendEntrance(const ListTicketBuildingData& entrance) {
  KeepWithin(ConstString::CurrentAmountEntranceTicket, 1, entrance.maxLineTicketEntrance);
  KeepWithin(ConstString::CurrentAmountEntranceTicketQuest, 1, entrance.maxLineTicketEntrance);
  for (int booth = 0; booth < RowCount(entrance.lstTicketBuilding); ++booth) {
    // `booth` stays within the table, so the nearest row is the booth's own. A `MaxLevel` of 50
    // allows levels 0 to 49.
    const int topLevel = NearestRow(entrance.lstTicketBuilding, booth)->MaxLevel - 1;
    KeepPairWithin(ConstString::LevelTicket, ConstString::LevelTicketQuest, booth, topLevel);
  }
}

}  // namespace

void MendTutorialMark() {
  const StoredValue* mark = TheStore().Find(ConstString::IsTutoriaShowed);
  // A missing mark, 0 and 1 are left as they are. Anything else, such as a 2 or a text, becomes 1,
  // since the other choice would cost the player the whole save.
  if (mark == nullptr || *mark == StoredValue(0) || *mark == StoredValue(1)) return;
  LogError("The stored \"{}\" cannot be read, and the tutorial is taken to be finished.", ConstString::IsTutoriaShowed);
  TheStore().SetInt(ConstString::IsTutoriaShowed, 1);
}

// Reads the tables without checking for null, so `data` must have all of them set.
void MendStore(const GameDataManager& data) {
  for (const GameInParkData* game : data.lstGameInParkData->lstGameInParkContentData) MendAttraction(*game);
  MendCarPark(*data.carParkContent);
  MendEntrance(*data.ticketBuildingData);

  MendMoney();
  // No table limits these, so the upper bound only keeps them far enough from the largest `int` to
  // go on counting.
  for (const std::string_view count :
       {ConstString::TotalGold, ConstString::TimeRevenue, ConstString::TimeOpenDay, ConstString::TimeUserPlayInDay,
        ConstString::TimeEventUserPlay, ConstString::AmountUserViewAdsInDay, ConstString::AmountUserViewAds,
        ConstString::AmountTapBuildingFishing, ConstString::AmountOpenPopupRate, ConstString::AmountSubmitRate,
        ConstString::AmountOpenModelRate, ConstString::CurrentCameraMoveToShip}) {
    KeepWithin(count, 0, kLargestCount);
  }
  KeepWithin(ConstString::CurrentLevelRestroom, 0, data.restroomData->LevelMax - 1);
  KeepWithin(ConstString::CurrentToilet, 0, data.restroomData->MaxToilet);
  // Islands count from 1, so the top value is the number of rows; the campaign below is a row
  // index from 0.
  KeepWithin(ConstString::CurrentAmountIsland, 1, RowCount(data.islandData->lstIslandData));
  KeepWithin(ConstString::IdMarketingCampaignRunning, 0,
             RowCount(data.lstMarketingCampaignData->lstMarketingCampaignData) - 1);
  // These bonuses belong to the whole park, so the key ends with the bonus alone; those of an
  // attraction add its type.
  for (const EpicData& figure : data.epicUpgradeData->lstEpicData) {
    KeepWithin(StoreKey(ConstString::EpicFragments, figure.epicType), 0, figure.MaxFragments());
  }
  for (const QuestItemData& quest : data.questData->lstQuest) {
    // A level is the number of targets reached, so three targets allow 0 to 3. An unreadable
    // target counts as none and sets the level to 0.
    const int levels = RowCount(ParseIntegers(quest.target).value_or(std::vector<int>()));
    KeepWithin(StoreKey(ConstString::QuestData, quest.constructionType, quest.questType), 0, levels);
  }
}

}  // namespace cove
