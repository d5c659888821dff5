/*
 * Owns the life cycle of the stored state: loading it when a park scene starts, saving it on a
 * timer, on pause and on quit, and letting go of it at the end. One instance survives scene
 * changes; a later copy only triggers a reload through that instance and destroys itself. Loading
 * mends the store first, then fills the stored properties, and last derives the list of available
 * attractions from the number of islands.
 */
#include "state/game_data_manager.h"

#include "engine/core/message_bus.h"
#include "engine/core/routine.h"
#include "engine/machine/store.h"
#include "engine/scene/world.h"
#include "state/common.h"
#include "state/data/ads_booster_data.h"
#include "state/data/campaign_data.h"
#include "state/data/car_park_content.h"
#include "state/data/dialog_data.h"
#include "state/data/game_in_park_data.h"
#include "state/data/island_data.h"
#include "state/data/quest_data.h"
#include "state/data/restroom_data.h"
#include "state/data/table.h"
#include "state/data/ticket_building_data.h"
#include "state/data/tutorial_step_data.h"
#include "state/startup/scene_names.h"
#include "state/store/mend_store.h"

namespace cove {

namespace {

// Also bounds how stale the noted exit time normally is after a crash.
constexpr Seconds kSavePeriod{30};

}  // namespace

std::vector<GameInParkData*> GameDataManager::LstGameInParkAvailable;

void GameDataManager::Describe(Fields& fields) {
  fields.Required("lstGameInParkData", lstGameInParkData);
  fields.Required("carParkContent", carParkContent);
  fields.Required("ticketBuildingData", ticketBuildingData);
  fields.Required("lstMarketingCampaignData", lstMarketingCampaignData);
  fields.Required("restroomData", restroomData);
  fields.Required("adsBoosterData", adsBoosterData);
  fields.Required("listDialogData", listDialogData);
  fields.Required("islandData", islandData);
  fields.Required("tutorialStepData", tutorialStepData);
  fields.Required("epicUpgradeData", epicUpgradeData);
  fields.Required("epicMachineData", epicMachineData);
  fields.Required("questData", questData);
  fields.Required("questDailyData", questDailyData);
  fields("isDisableTutorial", isDisableTutorial);
  fields("isPassTutorial1", isPassTutorial1);
}

// Destroying a later copy does not end this method: the bus, the shared state and the stored
// properties are renewed for each park scene. The instance must be set before the loading, which
// works through it.
void GameDataManager::OnCreate() {
  if (Instance) {
    Destroy();
  } else {
    Instance = this;
    TheWorld().KeepAcrossScenes(GetObject());
    Every(this, kSavePeriod, SavePeriodically);
  }
  Bus().Clear();
  Common::ResetForNewPark();
  GetAllData();
  // What a frame spends or earns is committed with what it bought, and not only by the next save.
  if (Instance == this) TheStore().StageWithChanges(StoredProperty::SaveAll);
  SaveData();
}

// A departing copy must not detach the store's hook or empty the list that the surviving instance
// still uses.
void GameDataManager::OnDestroy() {
  if (Instance != this) return;
  TheStore().StageWithChanges(nullptr);
  LstGameInParkAvailable.clear();
  Common::ResetAll();
}

// Coming back without a connection leads to the loading scene; going away saves.
void GameDataManager::OnPause(bool paused) {
  if (Instance != this) return;
  if (paused) {
    SaveData();
  } else if (!TheDevice().IsOnline()) {
    TheWorld().LoadScene(kLoadingScene);
  }
}

void GameDataManager::OnQuit() { SaveData(); }

// The order matters. The development flags mark the tutorial as shown before the check that may
// wipe the store, and the properties are loaded only after the wiping and mending.
void GameDataManager::GetAllData() const {
  if (isDisableTutorial || isPassTutorial1) isTutorialShowed = true;
  MendTutorialMark();
  // The tutorial cannot be taken up halfway, so a player who left it starts again.
  if (TheStore().GetInt(isTutorialShowed.Key()) != 1) TheStore().DeleteAll();

  MendStore(*Instance);
  StoredProperty::LoadAll();
  // A missing time becomes the present, so a new player starts with no absence to be paid for.
  for (Stored<std::string>* time : {&timeExitApp, &timeQuestDaily}) {
    if (!TheStore().Has(time->Key())) time->SetQuietly(TheDevice().Now().ToText());
  }
  RebuildGameInParkAvailable();
}

// The properties go to the store first, because the flush can only write out what the store
// already holds.
void GameDataManager::SaveData() {
  StoredProperty::SaveAll();
  TheStore().Flush();
}

// The time is noted before the save, so that the same flush can carry it.
void GameDataManager::SavePeriodically() {
  NoteExitTime();
  SaveData();
}

void GameDataManager::NoteExitTime() {
  if (!Common::PopupAdsOfflineOpen) timeExitApp = TheDevice().Now().ToText();
}

// Clears first, since every reload calls it again. Owning two islands with 3 and 2 attractions
// lists 5, and an island count beyond the table stops at its end.
void GameDataManager::RebuildGameInParkAvailable() {
  LstGameInParkAvailable.clear();
  const std::vector<IslandItem>& islands = Instance->islandData->lstIslandData;
  for (int i = 0; i < currentAmountIsland && i < RowCount(islands); ++i) {
    const std::vector<GameInParkData*>& games = NearestRow(islands, i).lstGameInParkAvailable;
    LstGameInParkAvailable.insert(LstGameInParkAvailable.end(), games.begin(), games.end());
  }
}

}  // namespace cove
