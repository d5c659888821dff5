/*
 * Lists the islands, marks when the next one can be paid for, and sells it. The rows are created
 * once, on the first run, because a purchase leaves for the loading scene instead of extending the
 * list. Buying changes the money, the island count and the building state in turn before that
 * scene is requested.
 */
#include "progression/islands/island_info_popup.h"

#include <algorithm>

#include "engine/core/routine.h"
#include "engine/scene/world.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_list.h"
#include "progression/islands/island_item_ui.h"
#include "state/common.h"
#include "state/const_string.h"
#include "state/data/island_data.h"
#include "state/data/table.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"
#include "state/master.h"
#include "state/startup/scene_names.h"
#include "state/usage_analytics.h"
#include "ui/manager/catalogue.h"

namespace cove {

void IslandInfoPopup::OnFirstRun() {
  AssignObjects();
  Bus().Listen(ConstString::OpenIslandManager, this, [this] { OpenAtTheEnd(); }, Takes::NextFrame);
  Bus().Listen(
      ConstString::EventTotalMoneyChange, this, [this] { CheckNotificationBuildNewIsLand(); }, Takes::NextFrame);
  InitIslandItem();
}

void IslandInfoPopup::AssignObjects() {
  SetUpScreen();
  _contentListIsland = &Find("ContentListIsland");
  _notificationBuildNewIsLand = &ScenePart<Image>("NotificationBuildNewIsLand");
}

void IslandInfoPopup::InitIslandItem() {
  const Prefab rowTemplate = Master::LoadPrefab("Constructions/IslandItemUI");
  // One row more than the island count, but never more than the table holds. With a count of 2 out
  // of 5 there are 3 rows; with 5 there are min(6, 5) = 5, so the index stays inside the table.
  const int rows = std::min(GameDataManager::currentAmountIsland + 1, RowCount(AllIslands()));
  for (int index = 0; index < rows; ++index) {
    auto& row = *Instantiate(rowTemplate, _contentListIsland.Get()).Get<IslandItemUI>();
    // Set before InitItem, which is given no argument to tell it which island the row stands for.
    row.index = index;
    row.InitItem();
  }
  // Created after the loop so that it is the last row; OpenAtTheEnd scrolls to it, which brings
  // the end of the list into view.
  _closingRow = &Instantiate(Master::LoadPrefab("Constructions/HiddenIslandUI"), _contentListIsland.Get());
}

void IslandInfoPopup::OpenAtTheEnd() {
  OpenPopup();
  ScrollList::Reveal(*_closingRow);
}

void IslandInfoPopup::CheckNotificationBuildNewIsLand() const {
  if (IslandForSale() != nullptr) _notificationBuildNewIsLand->SetEnabled(CanPayNextIsland());
}

void IslandInfoPopup::BuyNewIsLand() {
  const IslandItem* island = IslandForSale();
  // A second press while the scene is already loading is ignored; otherwise another island would
  // be paid for and counted.
  if (island == nullptr || TheWorld().IsLoadingScene()) return;

  GameDataManager::totalMoney -= EconomyManager::CalculatorIsLandPrice(*island);
  UsageAnalytics::LogBuyNewIsLand(island->title);
  ++GameDataManager::currentAmountIsland;
  Common::IsResetIsland = true;
  // Clearing comes before the setup, so that it cannot wipe what the setup prepares for the new
  // island.
  GameDataManager::ClearAllStateBuildNewIsLand();
  GameDataManager::SetupDataBuildNewIsLand();
  // Ends what the scheduler still runs for this popup before the scene change is requested.
  Scheduler::Current().StopAllOf(this);
  TheWorld().LoadScene(kLoadingScene);
}

}  // namespace cove
