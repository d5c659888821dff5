// How far a quest has come, and what its next target will cost.
#include <algorithm>
#include <cmath>
#include <limits>

#include "progression/quests/quest_manager.h"
#include "state/data/game_in_park_data.h"
#include "state/data/quest_data.h"
#include "state/data/table.h"
#include "state/data/ticket_building_data.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"

namespace cove {
namespace {

using enum QuestType;

/// No money buys visitors, so their quests come last.
constexpr double kVisitorCost = std::numeric_limits<double>::max();
// A flat figure, which gives the investor quest a place among the priced ones when the list is
// sorted by cost.
constexpr double kInvestorCost = 500;

int HighestBoothRecord() {
  const int booths = GameDataManager::currentAmountEntranceTicketQuest;
  // Booth 0 is read outside the loop, so there is a result even for a count of 0 or 1.
  int highest = GameDataManager::GetLevelQuestEntranceTicket(0);
  for (int booth = 1; booth < booths; ++booth) {
    highest = std::max(highest, GameDataManager::GetLevelQuestEntranceTicket(booth));
  }
  return highest;
}

int CountReached(const std::vector<int>& risingTargets, int progress) {
  // The targets must rise, as this is a binary search. A target equal to the progress counts as
  // reached: for 10, 20 and 30, a progress of 20 gives 2 and one of 9 gives 0.
  return static_cast<int>(std::ranges::upper_bound(risingTargets, progress) - risingTargets.begin());
}

/// `priceFrom(progress)` is the price of the step that leaves that progress behind.
template <class Price>
double SumUpToTarget(const QuestObject& quest, Price priceFrom) {
  double sum = 0;
  // The target itself is not priced: from 3 to 5 this adds the prices for 3 and 4. A progress at
  // or past the target costs 0. The quest must have been aimed beforehand.
  for (int progress = quest.CurrentProgress; progress < quest.NextTarget; ++progress) sum += priceFrom(progress);
  return sum;
}

}  // namespace

std::vector<int> QuestManager::convertStringToListInts(std::string_view text) {
  // Text that does not parse gives an empty list, not an error.
  return ParseIntegers(text).value_or(std::vector<int>());
}

std::vector<bool> QuestManager::convertStringToListBools(std::string_view text) {
  std::vector<bool> flags;
  for (const int number : convertStringToListInts(text)) flags.push_back(number == 1);
  return flags;
}

int QuestManager::CalculatorProgressQuest(const QuestItemData& quest) {
  using Data = GameDataManager;
  const ConstructionType type = quest.constructionType;
  // Stored levels count from 0 and progress from 1, hence the added 1: a stored level of 4 is a
  // progress of 5. Price functions that need the stored level take the 1 off again.
  switch (quest.questType) {
    case LEVEL:
      return Data::GetLevelQuestTicketPriceGame(type) + 1;
    case SEATS:
      return Data::GetLevelSeatQuestConstruction(type) + 1;
    case QUEUES:
      // Progress here is a number of places, the default ones plus those added: 3 by default and a
      // level of 2 make 5. The queue price subtracts the default again.
      return Data::GetLevelQueueQuestConstruction(type) + Data::GetDefaultQueueConstruction(type);
    case VISITOR:
      return Data::GetVisitorQuestConstruction(type) + 1;
    case BUILD_NEW_TICKET:
      return Data::currentAmountEntranceTicketQuest;
    case LEVEL_HIGHEST_TICKET:
      return HighestBoothRecord() + 1;
    case LEVEL_CAR_PARK:
      return Data::currentLevelQuestParkSpacing + 1;
    case VIEW_ADS_INVEST:
      return Data::GetAmountUserViewAds(AdsType::INVESTOR);
    case VIEW_ADS_REVENUE:
      return Data::GetAmountUserViewAds(AdsType::INCREASE_REVENUE);
    case BUILD_NEW_GAME:
    case BREAK_EGG:
      break;
  }
  return 0;
}

bool QuestManager::IsThroughLevel(int levelQuest, int progress, const std::vector<int>& lstTarget) {
  // Levels count from 0, so level 1 needs two targets reached. With targets 10 and 20 and a
  // progress of 15, level 0 can be claimed and level 1 cannot. A level past the last target never
  // can, since the count does not exceed the number of targets.
  return levelQuest < CountReached(lstTarget, progress);
}

int QuestManager::CalculatorCurrentProgress(int levelQuest, int progress, const std::vector<int>& lstTarget) {
  // With targets 10 and 20, a progress of 25 at level 0 is given as 10, and as 20 once the level
  // is 1. The lookup happens only for a level that has a target.
  return IsThroughLevel(levelQuest, progress, lstTarget) ? NearestRow(lstTarget, levelQuest) : progress;
}

double QuestManager::CalculatorCostNextTarget(QuestObject& quest) {
  using enum ConstructionType;
  const ConstructionType type = quest.ConstructionType;
  const GameInParkData* game = GameDataManager::GetGameInParkDataFromConstructionType(type);
  // Other types without park data return before being aimed, and their cost of 0 sorts them ahead
  // of every quest with a positive cost.
  if (game == nullptr && type != CAR_PARK && type != ENTRANCE_TICKETS && type != VIEW_ADS) return 0;

  // Must precede the cost functions, which sum up to the target set here. With targets 10, 20 and
  // 30, a progress of 12 has reached one, so position 1 and its 20 are next. With all reached, the
  // count of 3 is held at the last position, 2.
  quest.AimAt(std::min(CountReached(quest.LstTarget, quest.CurrentProgress), RowCount(quest.LstTarget) - 1));
  if (game != nullptr) return CalculatorCostTargetGameInPark(quest, *game);
  if (type == CAR_PARK) return CalculatorCostTargetCarPark(quest);
  return type == ENTRANCE_TICKETS ? CalculatorCostTargetTicket(quest) : CalculatorCostTargetViewAds(quest);
}

double QuestManager::CalculatorCostTargetGameInPark(const QuestObject& quest, const GameInParkData& game) {
  const ConstructionType type = game.constructionType;
  switch (quest.QuestType) {
    case LEVEL:
      // Each step costs the base times the rate to the power of the progress it leaves: with a
      // base of 10 and a rate of 2, going from 1 to 3 costs 20 + 40 = 60.
      return SumUpToTarget(quest, [&](int level) { return game.costBase * std::pow(game.rate, level); });
    case SEATS:
      return SumUpToTarget(quest, [&](int level) { return EconomyManager::CalculatorSeatsPrice(type, level - 1); });
    case QUEUES:
      return SumUpToTarget(
          quest, [&](int places) { return EconomyManager::CalculatorQueuesPrice(type, places - game.queueDefault); });
    case VISITOR:
      return kVisitorCost;
    case BUILD_NEW_GAME:
      // One price for the whole building, with no steps to sum.
      return game.priceBuilding.value;
    default:
      return 0;
  }
}

double QuestManager::CalculatorCostTargetCarPark(const QuestObject& quest) {
  if (quest.QuestType == VISITOR) return kVisitorCost;
  if (quest.QuestType != LEVEL_CAR_PARK) return 0;
  return SumUpToTarget(quest, [](int level) { return EconomyManager::CalculatorCarParkSpacingPrice(level - 1); });
}

double QuestManager::CalculatorCostTargetTicket(const QuestObject& quest) {
  if (quest.QuestType == LEVEL_HIGHEST_TICKET) {
    return SumUpToTarget(quest, [](int level) { return EconomyManager::CalculatorCostTicketEntrance(0, level); });
  }
  if (quest.QuestType != BUILD_NEW_TICKET) return 0;
  const auto& booths = GameDataManager::Instance->ticketBuildingData->lstTicketBuilding;
  // The row used is one below the number of open booths: going from 1 to 3 adds the PriceBuild of
  // rows 0 and 1.
  return SumUpToTarget(quest, [&](int open) { return NearestRow(booths, open - 1)->PriceBuild; });
}

double QuestManager::CalculatorCostTargetViewAds(const QuestObject& quest) {
  // Revenue views cost 0 and so sort ahead of the investor ones.
  return quest.QuestType == VIEW_ADS_INVEST ? kInvestorCost : 0;
}

}  // namespace cove
