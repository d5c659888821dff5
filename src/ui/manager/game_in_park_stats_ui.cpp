/*
 * Fills and refreshes one attraction's row in the statistics tab. InitData ties the row to its
 * attraction, writes the fixed parts once and subscribes to the events that change the figures;
 * Refresh then works all of those out anew from the economy.
 */
#include "ui/manager/game_in_park_stats_ui.h"

#include "engine/scene/world.h"
#include "engine/text/culture.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "state/common.h"
#include "state/data/game_in_park_data.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"
#include "state/messages.h"
#include "ui/buttons/price_button.h"
#include "ui/manager/catalogue.h"
#include "ui/manager/theme_park_manager_info_popup.h"
#include "ui/popup/parts.h"

namespace cove {

void GameInParkStatsUI::InitData(const GameInParkData& game) {
  // Only the address is kept, so the data must outlive the row. It has to be set before Refresh,
  // which reads it.
  _gameInParkData = &game;
  Part<Button>(GetObject(), "Bg").Clicked().Subscribe(this, [this] { OpenAttraction(); });
  Part<LocalizedText>(GetObject(), "TitleTxt").SetKey(game.titleContent);
  Part<Image>(GetObject(), "Icon").SetSprite(AttractionPicture(game));
  Refresh();

  // Listens for this attraction's own ticket upgrade only, so other upgrades of that kind do not
  // reach the row.
  Bus().Listen(MessageName::Upgrade(game.constructionType, UpgradeType::_UPGRADE_TICKET_PRICE_SUCCESS), this,
               &GameInParkStatsUI::Refresh, Takes::NextFrame);
  // The statistics tab sends this each time it opens, which brings all its rows up to date on the
  // following frame.
  Bus().Listen(ConstString::UpdateStatusProfit, this, &GameInParkStatsUI::Refresh, Takes::NextFrame);
}

void GameInParkStatsUI::Refresh() {
  const GameInParkData& game = *_gameInParkData;
  const double ticket = EconomyManager::CalculatorIncomeGameInPark(game);
  // Levels are stored from 0 but shown from 1: a stored level of 4 reads 5.
  Part<Text>(GetObject(), "LevelTxt")
      .SetText(std::to_string(GameDataManager::GetLevelTicketPriceGame(game.constructionType) + 1));
  Part<Text>(GetObject(), "ValueTxt").SetText(MoneyTextWithIcon(ticket));
  Part<Text>(GetObject(), "CapacityTxt")
      .SetText(Common::iconMoney +
               Localize("unit_per_minute", {FormatNumber(EconomyManager::GetCapacityConstruction(game))}));

  const double earnings = EconomyManager::CalculatorIncomeGameInParkInMinutes(game);
  Part<Text>(GetObject(), "ProfitTxt").SetText(Localize("unit_per_minute", {MoneyTextWithIcon(earnings)}));

  // An empty key would leave the last label standing.
  Part<Text>(GetObject(), "StatusProfitTxt").SetText("");
  Part<LocalizedText>(GetObject(), "StatusProfitTxt").SetKey(EconomyManager::GetStateGameInParkStats(game));
}

void GameInParkStatsUI::OpenAttraction() const {
  // The manager popup is closed first, so that the attraction's own popup does not open with it
  // still up.
  FindByType<ThemeParkManagerInfoPopup>()->ClosePopup();
  OpenPopupOf(_gameInParkData->constructionType);
}

}  // namespace cove
