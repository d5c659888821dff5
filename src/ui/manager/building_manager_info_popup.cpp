/*
 * Builds the list of attraction cards and keeps the badges in step with what the player can
 * afford. OnFirstRun gathers the signs and badges, creates the cards and starts a check that
 * repeats each second, whether the tab is open or not. Each check sets the signs one by one and
 * sums them up in the two general badges. Opening the tab also settles the one-time notice for a
 * skipped tutorial.
 */
#include "ui/manager/building_manager_info_popup.h"

#include "engine/core/routine.h"
#include "engine/scene/world.h"
#include "engine/widgets/image.h"
#include "park/constructions/attractions/level_objects.h"
#include "state/data/game_in_park_data.h"
#include "state/data/table.h"
#include "state/game_data_manager.h"
#include "state/master.h"
#include "ui/buttons/price_button.h"
#include "ui/manager/build_new_game_ui.h"
#include "ui/manager/catalogue.h"
#include "ui/popup/parts.h"

namespace cove {
namespace {

constexpr Seconds kBadgePeriod{1};

// Due from the moment the tutorial is skipped until the build tab is first opened after that.
bool IsSkipNoticeDue() { return GameDataManager::isSkipTut && !GameDataManager::isShowedNotificationBuildingSkipTut; }

}  // namespace

void BuildingManagerInfoPopup::OnFirstRun() {
  _popupGroup = &Part(GetObject(), "BuildingManagerPopupGroup");
  // This badge and the next are tested before each use, so the tab also works in a scene without
  // them.
  _notificationBuildNewGameInPark = TheWorld().Find("Build Manager/NotificationBuildNewGameInPark");
  _notificationBuildNewGameUI = Master::GetChildByName<Image>(nullptr, "NotificationBuildNewGameUI");
  for (NotificationConstruction* sign : FindAllByType<NotificationConstruction>()) {
    _lstNotificationConstruction.emplace_back(sign);
  }
  CreateCards();

  // By then the signs have found their groups.
  After(this, EndOfFrame(), [this] { CheckNotificationBuildNewGame(); });
  // Polling catches changes in money, in built attractions and in the available list without a
  // listener for each.
  Every(this, kBadgePeriod, [this] { CheckNotificationBuildNewGame(); });
}

void BuildingManagerInfoPopup::CreateCards() {
  Object& list = Part(GetObject(), "ContentListGameInPark");
  const Prefab cardTemplate = Master::LoadPrefab("Constructions/BuildNewGameUI");
  for (int i = 0; i < RowCount(AllAttractions()); ++i) {
    auto* card = Instantiate(cardTemplate, &list).Get<BuildNewGameUI>();
    // The index picks the attraction and also decides which locked card shows the visit button, so
    // cards must follow the table's order.
    card->InitData(i);
    _lstBuildNewGameUi.emplace_back(card);
  }
  // Added after the loop so that it closes the list.
  Instantiate(Master::LoadPrefab("Constructions/BuildNewGameComingSoonUI"), &list);
}

void BuildingManagerInfoPopup::InitTab() {
  _popupGroup->SetActive(true);
  if (!IsSkipNoticeDue()) return;
  // The flag stops the next check from lighting the badge again. The badge must also be put out
  // here, because with no attraction available and no notice due the check leaves it as it is.
  GameDataManager::isShowedNotificationBuildingSkipTut = true;
  ShowInParkBadge(false);
}

void BuildingManagerInfoPopup::CheckNotificationBuildNewGame() const {
  if (!GameDataManager::isTutorialShowed) return;
  if (GameDataManager::LstGameInParkAvailable.empty()) {
    if (IsSkipNoticeDue()) ShowInParkBadge(true);
    return;
  }

  bool canBuildAny = false;
  for (const GameInParkData* game : GameDataManager::LstGameInParkAvailable) {
    const bool canBuild = !GameDataManager::IsGameBuilded(game->constructionType) && CanPay(game->priceBuilding.value);
    SetStateNotificationConstruction(game->constructionType, !canBuild);
    // The loop does not stop at the first affordable attraction, since every sign needs its own
    // state. One that can be built is enough to light the general badges.
    canBuildAny |= canBuild;
  }
  if (_notificationBuildNewGameUI) _notificationBuildNewGameUI->SetEnabled(canBuildAny);
  ShowInParkBadge(canBuildAny);
}

void BuildingManagerInfoPopup::SetStateNotificationConstruction(ConstructionType type, bool isDisable) const {
  for (const Handle<NotificationConstruction>& sign : _lstNotificationConstruction) {
    // Several signs may share a type, so the search goes on after a match. Signs that are gone or
    // have no group are passed over.
    if (sign && sign->constructionType == type && sign->groupObj) sign->groupObj->SetActive(!isDisable);
  }
}

void BuildingManagerInfoPopup::ShowInParkBadge(bool shown) const {
  if (_notificationBuildNewGameInPark) _notificationBuildNewGameInPark->SetActive(shown);
}

}  // namespace cove
