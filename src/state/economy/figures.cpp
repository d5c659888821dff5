// The figures' fragments, levels and bonuses.
#include <algorithm>

#include "engine/machine/store.h"
#include "state/common.h"
#include "state/const_string.h"
#include "state/data/game_in_park_data.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"
#include "state/store/store_key.h"

namespace cove {

namespace {

// Falls back to a shared empty figure, which has no steps and no values. Its level and bonus are
// therefore 0 for any count, and callers need no test for a missing figure. It is static because
// the result is a reference that must outlive the call.
const EpicData& FirstOfKind(const std::vector<EpicData>& figures, EpicType type) {
  static const EpicData kNone;
  const auto found = std::ranges::find(figures, type, &EpicData::epicType);
  return found != figures.end() ? *found : kNone;
}

}  // namespace

// Counts a park-wide figure. The key holds the type alone, so it is separate from the counts that
// attractions keep under the same type.
int EconomyManager::GetFragmentEpic(EpicType type) {
  return TheStore().GetInt(StoreKey(ConstString::EpicFragments, type));
}

int EconomyManager::GetFragmentsEpicGame(const GameInParkData& game, EpicType type) {
  return TheStore().GetInt(StoreKey(ConstString::EpicFragments, type, game.constructionType));
}

// Replaces the stored count and does not add to it: to grant 3 fragments on top of 5, pass 8. The
// keys must match those that `GetFragmentEpic` and `GetFragmentsEpicGame` read, or the new count
// would not be seen.
void EconomyManager::SetFragmentEpic(const FigureSource& tile, int fragment) {
  // A tile without an attraction stands for a park-wide figure.
  if (const GameInParkData* game = tile.FigureAttraction()) {
    TheStore().SetInt(StoreKey(ConstString::EpicFragments, tile.FigureKind(), game->constructionType), fragment);
  } else {
    TheStore().SetInt(StoreKey(ConstString::EpicFragments, tile.FigureKind()), fragment);
  }
}

const EpicData& EconomyManager::GetEpicData(EpicType type) {
  return FirstOfKind(GameDataManager::Instance->epicUpgradeData->lstEpicData, type);
}

const EpicData& EconomyManager::GetEpicGameData(const GameInParkData& game, EpicType type) {
  return FirstOfKind(game.listEpicGameData, type);
}

// The level is worked out from the stored count on each call and is not stored, so it cannot fall
// out of step with the fragments.
int EconomyManager::GetCurrentLevelEpic(const EpicData& epicData) {
  return epicData.LevelAt(GetFragmentEpic(epicData.epicType));
}

int EconomyManager::GetCurrentLevelEpicGame(const GameInParkData& game, const EpicData& epicData) {
  return epicData.LevelAt(GetFragmentsEpicGame(game, epicData.epicType));
}

// Gives percent, or 0 when the figure is unknown or its first step is not yet paid. With steps 5
// and 10 and values 10 and 25, 7 fragments give 10 and 15 give 25.
int EconomyManager::CalculatorEpicValue(EpicType type) { return GetEpicData(type).BonusAt(GetFragmentEpic(type)); }

// Both the figure and its count belong to the attraction, so one type can give different bonuses
// at two attractions.
int EconomyManager::CalculatorEpicGameValue(const GameInParkData& game, EpicType type) {
  return GetEpicGameData(game, type).BonusAt(GetFragmentsEpicGame(game, type));
}

// Bonuses of a similar effect share an icon.
std::string EconomyManager::GetIconEpic(EpicType epicType) {
  using enum EpicType;
  switch (epicType) {
    case SERVICE_DISCOUNTSEATS:
    case SERVICE_DECREASE_ISLAND:
    case SECURITY_REDUCE_COST_CAR_PARK:
    case GAME_REDUCE_COST:
      return std::string(Common::IconCostEpic);
    case SERVICE_SUSHI:
    case SERVICE_MRMILLION:
    case SERVICE_INCREASE_MULTIPLIER_ISLAND:
    case GAME_INCREASE_PROFIT:
      return std::string(Common::IconMoneyEpic);
    case SERVICE_TIME_CLOSE:
      return std::string(Common::IconTimeEpic);
    case SECURITY_ACCESS_QUICKER:
    case VISITOR_MOVE_FASTER:
    case GAME_INCREASE_SPEED:
      return std::string(Common::IconSpeedEpic);
    case VISITOR_INCREASE_RATIO_MULTIPLE_PEOPLE:
      return std::string(Common::IconUserEpic);
    // Has no icon, so it leaves the switch and gets the empty text.
    case VIDEO_INCREASE_VIP_CAMPAIGN:
      break;
  }
  return {};
}

}  // namespace cove
