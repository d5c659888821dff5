/*
 * Defines the shared state that needs storage here and resets it at two depths: for a new park, or
 * for a fresh start.
 */
#include "state/common.h"

#include "state/const_string.h"

namespace cove {

Reactive<bool> Common::IsBoostSpeedGameInPark;
Reactive<bool> Common::IsBoostFreeCheckIn;
std::vector<Handle<Button>> Common::LstBtnClose;
const std::string Common::iconMoney = "<sprite=0>";
const std::string Common::iconGold = "<sprite=1>";

void Common::ResetForNewPark() {
  // IsBoostSpeedGameInPark is left alone here, so a running speed boost outlasts the change of
  // park.
  AmountCarOccupied = 0;
  IsBoostFreeCheckIn.Set(false);
  PopupAdsOfflineOpen = false;
  IsUseMachine = false;
  LstBtnClose.clear();
}

void Common::ResetAll() {
  IsBoostSpeedGameInPark = {};
  IsBoostFreeCheckIn = {};
  ResetForNewPark();
  ConstructionTypeGameInPark = ConstructionType::WHEEL;
  IsBoostRevenue = false;
  AdsType = cove::AdsType::NONE;
  // ConstString holds a booster type of its own, so both are cleared.
  ConstString::AdsType = cove::AdsType::NONE;
  IsResetIsland = false;
  IsSkipTut = false;
  IsTutorialShowing = false;
  IsInfinityMoney = false;
  posXQuestSpawn = kNoQuestSpawn;
}

}  // namespace cove
