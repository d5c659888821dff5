/*
 * Builds the collection from one row for each built attraction plus the park-wide tiles that the
 * popup already holds, and keeps it current through bus messages. After rows are added the tiles
 * are gathered from the object tree again, and refreshes and announcements walk that list. The
 * counts themselves stay with the economy, so an update message only makes the tiles read them
 * again. Rows have to be created before the list is gathered, and the list has to exist before the
 * park-wide tiles can be told apart.
 */
#include "progression/figures/epic_upgrade_info_popup.h"

#include <algorithm>

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "progression/figures/epic_element_detail.h"
#include "progression/figures/epic_upgrade_ui.h"
#include "state/const_string.h"
#include "state/data/game_in_park_data.h"
#include "state/game_data_manager.h"
#include "state/master.h"
#include "ui/buttons/click.h"
#include "ui/manager/catalogue.h"

namespace cove {
namespace {

constexpr int kGoldForBadge = 120;
/// By then the attractions stand, and listen for their figures.
constexpr float kAnnouncementDelay = 2;

}  // namespace

void EpicUpgradeInfoPopup::OnFirstRun() {
  SetUpScreen();
  Bus().Listen(ConstString::EventTotalGoldChange, this, &EpicUpgradeInfoPopup::UpdateBadges, Takes::NextFrame);
  Bus().Listen(ConstString::BuildNewConstruction, this, &EpicUpgradeInfoPopup::OnBuilt, Takes::NextFrame);
  Bus().Listen(ConstString::ShowDetailEpic, this, &EpicUpgradeInfoPopup::ShowDetail, Takes::NextFrame);
  Bus().Listen(ConstString::UpdateListEpicData, this, &EpicUpgradeInfoPopup::UpdateTiles, Takes::NextFrame);

  _notification = &ScenePart<Image>("NotificationEpic");
  _notificationMascots = Find<Image>("NotificationGetMascots");
  _parentListEpicUpgrade = &Find("ContentUpgradeEpic");
  _epicElementDetail = Find<EpicElementDetail>("DetailEpicGroup");
  OnClick(*Find<Button>("GetFigureBtn"), this, [] { OpenPopupOf(ConstructionType::SHOP); });

  BuildCollection();
  UpdateBadges();
  Master::WaitAndDo(this, kAnnouncementDelay, [this] { AnnounceOwnedFigures(); });
}

void EpicUpgradeInfoPopup::InitPopup(ConstructionType type) {
  if (type == ConstructionType::EPIC) OpenPopup();
}

void EpicUpgradeInfoPopup::ClosePopup() {
  ScreenPopup::ClosePopup();
  _epicElementDetail->Hide();
}

void EpicUpgradeInfoPopup::BuildCollection() {
  for (int index = 0; const GameInParkData* game : AllAttractions()) {
    if (GameDataManager::IsGameBuilded(game->constructionType)) CreateRow(index);
    // Advances for attractions that are not built as well, because CreateRow uses the index to
    // look the attraction up. With only the first and third built, it is called with 0 and 2.
    ++index;
  }
  CollectTiles();
  for (EpicUpgradeUI* tile : epicUpgradeUis) {
    // The tiles in rows got their attraction from CreateRow, so one that still has none is
    // park-wide and is set up here.
    if (tile->FigureAttraction() == nullptr) tile->InitData(nullptr);
  }
}

void EpicUpgradeInfoPopup::CreateRow(int index) {
  Object& row = Instantiate(Master::LoadPrefab("EpicUpgrade/EpicGame"), _parentListEpicUpgrade);
  row.SetSiblingIndex(index);
  row.Get<EpicUpgradeGameUI>()->InitData(*AllAttractions()[static_cast<std::size_t>(index)]);
}

void EpicUpgradeInfoPopup::CollectTiles() {
  const std::vector<EpicUpgradeUI*> tiles = GetObject().GetAllInChildren<EpicUpgradeUI>(Among::All);
  // Replaces the list instead of adding to it, so tiles gathered earlier do not appear twice.
  epicUpgradeUis.assign(tiles.begin(), tiles.end());
}

void EpicUpgradeInfoPopup::OnBuilt(ConstructionType type) {
  const auto game = std::ranges::find(AllAttractions(), type, &GameInParkData::constructionType);
  // The message comes for other constructions too; a type that is no attraction gets no row.
  if (game == AllAttractions().end()) return;
  CreateRow(static_cast<int>(game - AllAttractions().begin()));
  CollectTiles();

  const auto first = std::ranges::find_if(epicUpgradeUis, [&](const EpicUpgradeUI* tile) {
    return tile->FigureAttraction() == *game && tile->GetFragment() > 0;
  });
  if (first != epicUpgradeUis.end()) (*first)->Announce();
}

void EpicUpgradeInfoPopup::AnnounceOwnedFigures() {
  for (const EpicUpgradeUI* tile : epicUpgradeUis) {
    // Reads the stored count, not the one on show. Park-wide tiles can pass this test too, but
    // Announce returns early for them.
    if (tile->GetFragment() > 0) tile->Announce();
  }
}

void EpicUpgradeInfoPopup::UpdateTiles() {
  for (EpicUpgradeUI* tile : epicUpgradeUis) tile->SetupUi();
}

void EpicUpgradeInfoPopup::UpdateBadges() {
  // The limit itself counts: at 120 gold both badges show, at 119 neither does.
  const bool shown = GameDataManager::totalGold >= kGoldForBadge;
  _notification->SetEnabled(shown);
  _notificationMascots->SetEnabled(shown);
}

void EpicUpgradeInfoPopup::ShowDetail(const FigureView& view) {
  // The count comes from the message, so the detail opens with the number that the tile showed
  // when it was pressed.
  _epicElementDetail->InitPopupDetail(*view.epicData, view.fragment);
}

}  // namespace cove
