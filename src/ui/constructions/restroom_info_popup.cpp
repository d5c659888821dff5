/*
 * Sells two things in one popup, each drawn by the same pair of Offering methods: a price while
 * more can be bought, and a "max" label after that. Opening it registers the listeners and then
 * paints everything once. Purchases arrive as messages, change the counts and the money in
 * GameDataManager, and touch no widget themselves. The repaint comes with EventTotalMoneyChange,
 * so a purchase has to end with a change of money to become visible.
 */
#include "ui/constructions/restroom_info_popup.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/pointer/event_trigger.h"
#include "engine/text/culture.h"
#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "state/data/restroom_data.h"
#include "state/data/table.h"
#include "state/game_data_manager.h"
#include "state/messages.h"
#include "ui/buttons/price_button.h"
#include "ui/popup/close_stack.h"

namespace cove {
namespace {

using State = GameDataManager;
constexpr ConstructionType kRestroom = ConstructionType::RESTROOM;
constexpr Color kGreen = Color::FromBytes(105, 214, 70);
/// Above the middle of a button, which has a lip below its face.
constexpr Vec2 kMiddleOfFace{0, 4};

const RestroomData& Restroom() { return *State::Instance->restroomData; }
/// The stored level is the one shown: a new park has level 1, as every other construction shows its first level,
/// and the last level that can be bought is one below `LevelMax`.
int HighestLevel() { return Restroom().LevelMax - 1; }
bool IsAtLastLevel() { return State::currentLevelRestroom >= HighestLevel(); }
bool HasAllToilets() { return State::currentToilet >= Restroom().MaxToilet; }
// Grows by the factor Rate with each level: with a CostBase of 100 and a Rate of 1.5, going on
// from level 1 costs 150, and from level 2 it costs 225.
double LevelPrice() { return Restroom().CostBase * std::pow(Restroom().Rate, State::currentLevelRestroom.Get()); }
double ToiletPrice() { return NearestRow(Restroom().LstPriceToilet, State::currentToilet); }

}  // namespace

void RestroomInfoPopup::Offering::ShowPrice(std::string text, bool usable) const {
  price->SetText(std::move(text));
  SetUsable(*button, usable, {.usable = kGreen});
}

// ShowPrice restores neither the caption nor the old position, so this step goes one way. That
// fits the purchases below, which only raise the counts.
void RestroomInfoPopup::Offering::ShowMaximum() const {
  price->SetText(Localize("max"));
  SetUsable(*button, false, {.tooDear = kGreen});
  caption->SetActive(false);
  price->Get<Rect>()->SetAnchoredPosition(kMiddleOfFace);
}

void RestroomInfoPopup::OnFirstRun() {
  SetUpPopup();
  _bgClosePopup = &Find("BgClosePopup");
  _bgClosePopup->Add<EventTrigger>().On(Trigger::Click, this, [this] { ClosePopup(); });
  _currentLevelTxt = Find<Text>("CurrentLevelTxt");
  _restroomTxt = Find<Text>("RestroomTxt");
  _bgFillAmountLevelImg = Find<Image>("BgFillAmount");
  // The braces fill button, price and caption in the order in which Offering declares them.
  _level = {Find<Button>("UpgradeRestroomBtn"), Find<Text>("UpgradeRestroomPriceTxt"), &Find("UpgradeRestroomInfoTxt")};
  _toilet = {Find<Button>("BuildToletBtn"), Find<Text>("BuildToletPriceTxt"), &Find("BuyToletInfoTxt")};
}

void RestroomInfoPopup::InitPopup(ConstructionType type) {
  if (type != kRestroom) return;
  Show();
  _bgClosePopup->SetActive(true);
  CloseStack::Push(*_closePopupBtn);
  ListenWhileOpen(ConstString::EventTotalMoneyChange, [this] { UpdateStateUpgradeButton(); });
  ListenWhileOpen(ConstString::CloseAllPopup, [this] { ClosePopup(); });
  // The reduce-time upgrade buys a level and the seating upgrade buys a toilet.
  ListenWhileOpen(MessageName::Upgrade(kRestroom, UpgradeType::_UPGRADE_REDUCE_TIME), &CallbackUpgradeReduceTimeUse);
  ListenWhileOpen(MessageName::Upgrade(kRestroom, UpgradeType::_UPGRADE_SEATING), &CallbackBuyNewTolet);

  Find<Text>("MaxLevelTxt")->SetText(Localize("unit_level_upper", {std::to_string(HighestLevel())}));
  Find<Text>("DurationTxt")->SetText(Localize("unit_seconds_upper", {"12"}));
  UpdateStateUpgradeButton();
}

void RestroomInfoPopup::UpdateStateUpgradeButton() const {
  if (IsAtLastLevel()) {
    _level.ShowMaximum();
  } else {
    _level.ShowPrice(MoneyText(LevelPrice()), CanPay(LevelPrice()));
  }
  const int level = State::currentLevelRestroom;
  _currentLevelTxt->SetText(Localize("unit_level_upper", {std::to_string(level)}));
  // Without the casts this would be an integer division, which gives 0 for each level below the
  // highest. Level 3 of 9 fills a third.
  _bgFillAmountLevelImg->SetFill(static_cast<float>(level) / static_cast<float>(HighestLevel()));

  if (HasAllToilets()) {
    _toilet.ShowMaximum();
  } else {
    _toilet.ShowPrice(FormatNumber(ToiletPrice()), CanPay(ToiletPrice()));
  }
  _restroomTxt->SetText(fmt::format("{}/8", State::currentToilet.Get()));
}

void RestroomInfoPopup::ClosePopup() {
  // The backdrop, CloseAllPopup and other callers can all ask for this, so a second request must
  // stop before it touches the close stack again.
  if (!IsOpen()) return;
  CloseStack::Remove(*_closePopupBtn);
  _bgClosePopup->SetActive(false);
  Popup::ClosePopup();
}

void RestroomInfoPopup::CallbackUpgradeReduceTimeUse() {
  // Rounds to two decimals, so 12.346 is charged as 12.35. The price is fixed before the level
  // rises, because LevelPrice reads the stored level.
  const double price = std::round(LevelPrice() * 100) / 100;
  if (!CanPay(price) || IsAtLastLevel()) return;
  ++State::currentLevelRestroom;
  State::totalMoney -= price;
}

void RestroomInfoPopup::CallbackBuyNewTolet() {
  const double price = ToiletPrice();
  if (HasAllToilets() || !CanPay(price)) return;
  // The count rises before the money falls, so a repaint caused by the payment finds the new
  // count.
  ++State::currentToilet;
  State::totalMoney -= price;
}

}  // namespace cove
