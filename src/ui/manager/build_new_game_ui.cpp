/*
 * Fills one attraction's card and carries out the purchase made on it. InitData settles on one of
 * three looks: built, locked or for sale; only the last keeps a live price button, which follows
 * the player's money. A purchase records the build, takes the price, turns the card to its built
 * look and then announces the construction on the bus. A first build closes the manager popup and
 * passes that announcement to the camera, if there is a target to fly to.
 */
#include "ui/manager/build_new_game_ui.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "presentation/camera_handler.h"
#include "presentation/look/sprite_manager.h"
#include "state/const_string.h"
#include "state/data/game_in_park_data.h"
#include "state/data/island_data.h"
#include "state/data/table.h"
#include "state/game_data_manager.h"
#include "state/master.h"
#include "state/usage_analytics.h"
#include "ui/buttons/click.h"
#include "ui/buttons/price_button.h"
#include "ui/display/game_play_ui.h"
#include "ui/manager/catalogue.h"
#include "ui/manager/theme_park_manager_info_popup.h"
#include "ui/popup/parts.h"

namespace cove {
namespace {

constexpr std::size_t kLockedBackground = 0;
constexpr std::size_t kOpenBackground = 1;
constexpr float kFirstBuildSeconds = 3;

bool Holds(const std::vector<GameInParkData*>& games, ConstructionType type) {
  return std::ranges::find(games, type, &GameInParkData::constructionType) != games.end();
}

void BlockTaps(bool blocked) {
  // Both the play screen and its click blocker may be absent, in which case nothing happens.
  if (GamePlayUI::Instance && GamePlayUI::Instance->ignoreClick) GamePlayUI::Instance->ignoreClick->SetActive(blocked);
}

}  // namespace

void BuildNewGameUI::InitData(int indexBuilding) {
  gameInParkData = AllAttractions().at(indexBuilding);
  // Read before the widgets are filled, since both the lock and the choice of look depend on it.
  _isGameBuild = GameDataManager::IsGameBuilded(gameInParkData->constructionType);

  Object& card = GetObject();
  _buildNewGameBtn = &Part<Button>(card, "BuildNewGameBtn");
  _priceTxt = &Part<Text>(card, "PriceTxt");
  _buildNewGameBtn->Clicked().Subscribe(this, [this] { BuildNewGame(); });
  Part<Button>(card, "VisitBtn").Clicked().Subscribe(this, VisitIslandPopup);

  // A built attraction never counts as locked, even if the available list does not hold it.
  const bool isLocked = !_isGameBuild && !IsGameAvailableIsland();
  Part<LocalizedText>(card, "TitleTxt").SetKey(gameInParkData->titleContent);
  Part<LocalizedText>(card, "BuildTxt").SetKey("build");
  Part<LocalizedText>(card, "ContentTxt").SetKey(gameInParkData->titleContent);
  // Until it names an island, the description only repeats the title.
  Part(card, "ContentTxt").SetActive(isLocked);
  Part<Image>(card, "IconImg").SetSprite(AttractionPicture(*gameInParkData));
  Part<Image>(card, "Bg")
      .SetSprite(SpriteManager::Instance->lstNewGameUiBg.at(isLocked ? kLockedBackground : kOpenBackground));

  if (_isGameBuild) {
    ShowBuilt();
  } else if (isLocked) {
    // This replaces the title key set on ContentTxt above, so it has to run after the common part.
    ShowLocked(indexBuilding);
  } else {
    _priceTxt->SetText(MoneyTextWithIcon(gameInParkData->priceBuilding.value));
    SetupStateButtonBuildNewGame();
    Bus().Listen(
        ConstString::EventTotalMoneyChange, this,
        [this] {
          // The listener outlives the sale and runs a frame late. Without this check, a change of
          // money after the purchase could make the hidden button usable again.
          if (!_isGameBuild) SetupStateButtonBuildNewGame();
        },
        Takes::NextFrame);
  }
}

void BuildNewGameUI::ShowBuilt() const {
  HidePurchase();
  Part(GetObject(), "IconBuyed").SetActive(true);
}

void BuildNewGameUI::ShowLocked(int indexBuilding) const {
  HidePurchase();
  const IslandItem* island = GetIslandDataFromGameInParkData();
  // The island's title becomes part of the text key. When no island brings the attraction, an
  // empty key takes its place.
  Part<LocalizedText>(GetObject(), "ContentTxt")
      .SetKey("game_available-" + (island != nullptr ? island->title : TextKey()));
  // Only the first card past the available ones offers the visit: with four attractions available,
  // that is the card at index 4. This counts on the available attractions coming first in the full
  // list.
  Part(GetObject(), "VisitBtn").SetActive(indexBuilding == RowCount(GameDataManager::LstGameInParkAvailable));
}

void BuildNewGameUI::HidePurchase() const {
  // Made unusable as well as hidden, so the button's state still guards BuildNewGame, which does
  // not check the money itself.
  SetUsable(*_buildNewGameBtn, false);
  _buildNewGameBtn->GetObject().SetActive(false);
  _priceTxt->GetObject().SetActive(false);
}

void BuildNewGameUI::SetupStateButtonBuildNewGame() const {
  // Run once when the card is filled and again on money changes, so the button follows what the
  // player can pay.
  SetUsable(*_buildNewGameBtn, CanPay(gameInParkData->priceBuilding.value));
}

void BuildNewGameUI::BuildNewGame() {
  const ConstructionType type = gameInParkData->constructionType;
  PlayClick();
  // Stored before any flight, so the next start builds it should the game end on the way.
  GameDataManager::SetStateBuildNewGame(type);
  // Set before the money changes, so that the money listener already finds the card built and
  // leaves the button alone.
  _isGameBuild = true;
  GameDataManager::totalMoney -= gameInParkData->priceBuilding.value;
  ShowBuilt();
  UsageAnalytics::LogBuildNewGame(gameInParkData->titleContent);

  // The type travels with the message, so listeners know what to build or show; the statistics tab
  // adds its row from it.
  const Message build{std::string(ConstString::BuildNewConstruction), type};
  // Asked before PresentFirstBuild marks the type as presented; the other way round, the flight
  // would never be chosen.
  if (GameDataManager::GetIsFirstBuildConstruction(type)) {
    PresentFirstBuild(build);
  } else {
    Bus().Send(build);
  }
}

void BuildNewGameUI::PresentFirstBuild(const Message& build) {
  const ConstructionType type = gameInParkData->constructionType;
  if (type == ConstructionType::GROUND_FERRIS) Bus().Send(ConstString::EventActiveRateModel);
  FindByType<ThemeParkManagerInfoPopup>()->ClosePopup();
  BlockTaps(true);
  // With a target and a camera, the message is handed over with the flight. Otherwise it is sent
  // here at once, so the construction does not depend on there being something to fly to.
  if (Object* section = GetObjCameraFollow(); section != nullptr && CameraHandler::instance) {
    CameraHandler::instance->CallbackCameraFollowPosition(*section, false, build);
  } else {
    Bus().Send(build);
  }
  GameDataManager::SetIsFirstBuildConstruction(type);
  // Taps come back after a fixed three seconds, whether or not a flight took place. The rating
  // popup is asked for only then, and only if the player has not rated yet.
  Master::WaitAndDo(this, kFirstBuildSeconds, [] {
    BlockTaps(false);
    if (!GameDataManager::isRated) Bus().Send(ConstString::EventOpenRatePopup);
  });
}

void BuildNewGameUI::VisitIslandPopup() {
  PlayClick();
  Bus().Send(ConstString::OpenIslandManager);
}

bool BuildNewGameUI::IsGameAvailableIsland() const {
  return Holds(GameDataManager::LstGameInParkAvailable, gameInParkData->constructionType);
}

const IslandItem* BuildNewGameUI::GetIslandDataFromGameInParkData() const {
  for (const IslandItem& island : AllIslands()) {
    // The first island that lists the type wins. The pointer leads into the shared island table,
    // so the caller does not own it.
    if (Holds(island.lstGameInParkAvailable, gameInParkData->constructionType)) return &island;
  }
  return nullptr;
}

Object* BuildNewGameUI::GetObjCameraFollow() const { return CameraTargetOf(gameInParkData->constructionType); }

}  // namespace cove
