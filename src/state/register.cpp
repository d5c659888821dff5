/*
 * Enters the components and data types of the game state in the content registry, each under a
 * text name. Screen and device components come first, then the managers, the event bridges and the
 * data tables. The function keeps no state of its own and only fills the registry it is given.
 */
#include "state/register.h"

#include "engine/content/registry.h"
#include "state/bridges/action_bridges.h"
#include "state/bridges/event_show_construction_info_popup.h"
#include "state/bridges/send_event.h"
#include "state/construction_income.h"
#include "state/data/ads_booster_data.h"
#include "state/data/campaign_data.h"
#include "state/data/car_park_content.h"
#include "state/data/dialog_data.h"
#include "state/data/epic_data.h"
#include "state/data/game_in_park_data.h"
#include "state/data/island_data.h"
#include "state/data/quest_data.h"
#include "state/data/restroom_data.h"
#include "state/data/ticket_building_data.h"
#include "state/data/tutorial_step_data.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"
#include "state/master.h"
#include "state/startup/device_setup.h"
#include "state/startup/loading_anim.h"
#include "state/usage_analytics.h"

namespace cove {

// The name is a literal that repeats the class name. The two are not tied together: renaming a
// class leaves the text as it was, and changing the text changes the name that the registry knows.
void RegisterState(Registry& registry) {
  registry.Add<LoadingAnim>("LoadingAnim");
  registry.Add<LoadingScript>("LoadingScript");
  registry.Add<TargetFps>("TargetFps");
  registry.Add<AntiScreenSleep>("AntiScreenSleep");

  registry.Add<GameDataManager>("GameDataManager");
  registry.Add<EconomyManager>("EconomyManager");
  registry.Add<ConstructionIncome>("ConstructionIncome");
  registry.Add<Master>("Master");
  registry.Add<UsageAnalytics>("UsageAnalytics");
  registry.Add<SocialInit>("SocialInit");
  registry.Add<GameManager>("GameManager");

  registry.Add<EventIncreaseMoney>("EventIncreaseMoney");
  registry.Add<FishStoreEvent>("FishStoreEvent");
  registry.Add<BreakEggEvent>("BreakEggEvent");
  registry.Add<ChickenStoreSendEvent>("ChickenStoreSendEvent");
  registry.Add<EventShowConstructionInfoPopup>("EventShowConstructionInfoPopup");
  registry.Add<EventBuildNewConstruction>("EventBuildNewConstruction");
  registry.Add<EventCallship>("EventCallship");
  registry.Add<EventUpgradeCamera>("EventUpgradeCamera");
  registry.Add<EventUpgradeSecurityCarParking>("EventUpgradeSecurityCarParking");
  registry.Add<EventChangeTextureHelper>("EventChangeTextureHelper");

  // Data types that stand on their own, the lists as well as what they list. `ListGameInParkData`,
  // for one, holds pointers to `GameInParkData`, so both have an entry. Rows such as `EpicData`
  // and `QuestItemData`, which lie inside other data, have none.
  registry.Add<EpicUpgradeData>("EpicUpgradeData");
  registry.Add<EpicMachineData>("EpicMachineData");
  registry.Add<MultiplierData>("MultiplierData");
  registry.Add<GameInParkData>("GameInParkData");
  registry.Add<ListGameInParkData>("ListGameInParkData");
  registry.Add<CarParkContent>("CarParkContent");
  registry.Add<TicketBuildingData>("TicketBuildingData");
  registry.Add<ListTicketBuildingData>("ListTicketBuildingData");
  registry.Add<CampaignData>("CampaignData");
  registry.Add<ListMarketingCampaignData>("ListMarketingCampaignData");
  registry.Add<RestroomData>("RestroomData");
  registry.Add<IslandData>("IslandData");
  registry.Add<ListDialogData>("ListDialogData");
  registry.Add<AdsBoosterData>("AdsBoosterData");
  registry.Add<TutorialStepData>("TutorialStepData");
  registry.Add<QuestData>("QuestData");
  registry.Add<QuestDailyData>("QuestDailyData");
}

}  // namespace cove
