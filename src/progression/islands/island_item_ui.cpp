/*
 * Fills one row of the island list from the island data and keeps its buy button in step with the
 * player's money. InitItem finds the parts, looks up the island by `index`, and picks the row's
 * state by comparing that index with the island the player is on. Price and button are then
 * refreshed on two paths: ShowPrice when the row is enabled, and the money event, which touches
 * the button alone.
 */
#include "progression/islands/island_item_ui.h"

#include <fmt/format.h>

#include "engine/core/message_bus.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "state/common.h"
#include "state/const_string.h"
#include "state/data/island_data.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"
#include "ui/buttons/price_button.h"
#include "ui/manager/catalogue.h"
#include "ui/popup/parts.h"

namespace cove {
namespace {

constexpr int kFrostIsland = 1;
constexpr Color kFrostTitle = Color::FromBytes(30, 164, 191);

}  // namespace

void IslandItemUI::AssignObjects() {
  _openNewIsLandBtn = &Part<Button>(GetObject(), "OpenNewIslandBtn");
  _priceTxt = &Part<Text>(GetObject(), "PriceTxt");
}

void IslandItemUI::InitItem() {
  AssignObjects();
  Bus().Listen(ConstString::EventTotalMoneyChange, this, [this] { CheckStatusButtonBuyNewIsland(); }, Takes::NextFrame);

  Object& row = GetObject();
  _islandItem = &AllIslands().at(index);
  auto& icon = Part<Image>(row, "IconImg");
  icon.SetSprite(_islandItem->icon);
  icon.SetNativeSize();
  Part<LocalizedText>(row, "TitleTxt").SetKey(_islandItem->title);
  if (index == kFrostIsland) Part<Text>(row, "TitleTxt").SetColor(kFrostTitle);
  Part<Text>(row, "ContentTxt").SetText(_islandItem->content);

  // The amount counts islands and the index starts at 0, hence the minus one. With an amount of 3,
  // `present` is 2: rows 0 and 1 show as sold, row 2 as the present place, and row 3 gets the buy
  // button.
  const int present = GameDataManager::currentAmountIsland - 1;
  const bool isLeftBehind = index < present;
  Part(row, "SoldState").SetActive(isLeftBehind);
  Part(row, "EarningContent").SetActive(!isLeftBehind);
  Part(row, "YouAreHere").SetActive(index == present);
  _openNewIsLandBtn->GetObject().SetActive(index > present);
  const int percent = isLeftBehind ? 0 : _islandItem->multiplier;
  Part<Text>(row, "MultiplierTxt")
      .SetText(Common::iconMoney + " " + Localize("unit_percent_plus", {std::to_string(percent)}));
  ShowPrice();
}

void IslandItemUI::ShowPrice() const {
  // OnEnable can come before InitItem has set the island, and then there is no price to show yet.
  if (_islandItem == nullptr) return;
  _priceTxt->SetText(MoneyTextWithIcon(EconomyManager::CalculatorIsLandPrice(*_islandItem)));
  CheckStatusButtonBuyNewIsland();
}

void IslandItemUI::CheckStatusButtonBuyNewIsland() const {
  SetUsable(*_openNewIsLandBtn, CanPay(EconomyManager::CalculatorIsLandPrice(*_islandItem)));
}

}  // namespace cove
