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
#include "ui/buttons/click.h"
#include "ui/buttons/price_button.h"
#include "ui/popup/close_stack.h"

namespace cove {
namespace {

const std::vector<IslandItem>& Islands() { return GameDataManager::Instance->islandData->lstIslandData; }

/// Null when every island is owned.
const IslandItem* IslandForSale() {
  const int owned = GameDataManager::currentAmountIsland;
  return owned < RowCount(Islands()) ? &Islands()[owned] : nullptr;
}

}  // namespace

void IslandInfoPopup::OnFirstRun() {
  AssignObjects();
  Bus().Listen(ConstString::OpenIslandManager, this, [this] { InitPopup(); }, Takes::NextFrame);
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
  const int rows = std::min(GameDataManager::currentAmountIsland + 1, RowCount(Islands()));
  for (int index = 0; index < rows; ++index) {
    auto& row = *Instantiate(rowTemplate, _contentListIsland.Get()).Get<IslandItemUI>();
    row.index = index;
    row.InitItem();
  }
  _closingRow = &Instantiate(Master::LoadPrefab("Constructions/HiddenIslandUI"), _contentListIsland.Get());
}

void IslandInfoPopup::InitPopup() {
  OpenPopup();
  ScrollList::Reveal(*_closingRow);
}

void IslandInfoPopup::ClosePopup() {
  CloseStack::Remove(*_closePopupBtn);
  PlayClick();
  Hide();
}

void IslandInfoPopup::CheckNotificationBuildNewIsLand() const {
  if (const IslandItem* island = IslandForSale()) {
    _notificationBuildNewIsLand->SetEnabled(CanPay(EconomyManager::CalculatorIsLandPrice(*island)));
  }
}

void IslandInfoPopup::BuyNewIsLand() {
  const IslandItem* island = IslandForSale();
  if (island == nullptr || TheWorld().IsLoadingScene()) return;

  GameDataManager::totalMoney -= EconomyManager::CalculatorIsLandPrice(*island);
  UsageAnalytics::LogBuyNewIsLand(island->title);
  ++GameDataManager::currentAmountIsland;
  Common::IsResetIsland = true;
  GameDataManager::ClearAllStateBuildNewIsLand();
  GameDataManager::SetupDataBuildNewIsLand();
  Scheduler::Current().StopAllOf(this);
  TheWorld().LoadScene(kLoadingScene);
}

}  // namespace cove
