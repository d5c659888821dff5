/*
 * Runs the car park's sheet, which shows its income, places, occupancy and arrival rate and sells
 * parking levels, a security camera and a guard. Setup finds the widgets and subscribes to the car
 * messages, while the purchase requests are heard per opening. Purchases change the static game
 * state first and redraw from it, so the labels are never a source of truth. The base class calls
 * UpdateButtons after OnOpening and again when the money changes, and the security purchases rely
 * on that second call to redraw their buttons.
 */
#include "ui/constructions/car_park_info_popup.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/text/culture.h"
#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "engine/text/unicode.h"
#include "state/common.h"
#include "state/data/car_park_content.h"
#include "state/data/table.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"
#include "ui/popup/records.h"

namespace cove {
namespace {

using State = GameDataManager;
constexpr ConstructionType kCarPark = ConstructionType::CAR_PARK;
constexpr double kDummyMoney = 10000;

const CarParkContent& CarParkData() { return *State::Instance->carParkContent; }
int LevelCount() { return RowCount(CarParkData().lstCarEntranceDataUpgrade); }
// The stored level counts from 0, so the last row marks the end: with 5 rows, level 4 is complete.
bool IsCarParkComplete() { return State::currentLevelParkSpacing >= LevelCount() - 1; }

// Camera and guard are bought once, so the button goes straight from a price to its maximum state,
// with no levels between.
void ShowSecurity(const PriceButton& button, bool isBought, double price) {
  if (isBought) {
    button.ShowMaximum();
  } else {
    button.ShowPrice(Common::iconMoney + FormatNumber(price), CanPay(price));
  }
}

}  // namespace

void CarParkInfoPopup::DummyTotalMoney() { State::totalMoney += kDummyMoney; }

void CarParkInfoPopup::OnFirstRun() {
  SetUpSheet("ClosePopup", "NotificationTutorialCarParkSkipTut", State::isShowedNotificationCarParkSkipTut);
  // Subscribed during setup and not in OnOpening, because cars must be counted while the sheet is
  // closed too.
  Bus().Listen(ConstString::CarIn, this, &CarParkInfoPopup::CountCarIn, Takes::NextFrame);
  Bus().Listen(ConstString::CarOut, this, &CarParkInfoPopup::CountCarOut, Takes::NextFrame);

  _currentLevelTxt = Find<Text>("CurrentLevel");
  _maxLevelTxt = Find<Text>("MaxLevel");
  _titleIncreaseParkingSpace = Find<Text>("TitleIncreaseParkingSpace");
  _priceTxt = Find<Text>("PriceTxt");
  _parkingSpaceTxt = Find<Text>("ParkingSpaceTxt");
  _occupiedTxt = Find<Text>("OccupiedTxt");
  _carEntranceTxt = Find<Text>("CarEntranceTxt");

  Object& root = GetObject();
  _levelBar = LevelBar(root);
  _priceSparkle = Sparkle(root, "Price");
  _upgradeParkingSpaceBtn = PriceButton(
      root, {"UpgradeParkingSpaceBtn", "ParkingSpacePriceTxt", "UpgradeParkingSpaceInfoTxt", "MaxSpaceObj"});
  _upgradeSecurityCameraBtn = PriceButton(
      root, {"UpgradeSecurityCamera", "SecurityCameraPriceTxt", "UpgradeSecurityCameraInfoTxt", "MaxSecurityObj"});
  _upgradeSecurityGuardBtn = PriceButton(
      root, {"UpgradeSecurityGuard", "SecurityGuardPriceTxt", "UpgradeSecurityGuardInfoTxt", "MaxGuardObj"});
}

void CarParkInfoPopup::OnOpening(ConstructionType /*type*/) {
  // OnRequest builds the message name from the construction type, which the base stores before it
  // calls OnOpening.
  OnRequest(UpgradeType::_UPGRADE_PARKING_SPACE, [this] { CallbackUpgradeParkSpace(); });
  OnRequest(UpgradeType::_UPGRADE_SECURITY_CAMERA, [this] { CallbackUpgradeSecurityCamera(); });
  OnRequest(UpgradeType::_UPGRADE_SECURITY_GUARD, [this] { CallbackUpgradeGuardCamera(); });
  // The number of levels does not change with a purchase, so this text is set once per opening,
  // unlike the current level in UpdateButtons.
  _maxLevelTxt->SetText(fmt::format("{} {}", Localize("level"), LevelCount()));
  ShowFigures();
  ShowOccupied();
}

void CarParkInfoPopup::OnOpened() {
  _titleIncreaseParkingSpace->SetText(ToUpper(_titleIncreaseParkingSpace->GetText()));
}

void CarParkInfoPopup::ShowFigures() const {
  _priceTxt->SetText(Localize("unit_per_second", {MoneyText(EconomyManager::CalculatorIncomeCarParking())}));
  _parkingSpaceTxt->SetText(std::to_string(State::GetAmountCarSpacing()));
  // The stored level starts at 0 and therefore serves as the row index without an offset.
  const int cars = NearestRow(CarParkData().lstCarEntranceDataUpgrade, State::currentLevelParkSpacing);
  _carEntranceTxt->SetText(Localize("unit_per_minute", {std::to_string(cars)}));
}

void CarParkInfoPopup::ShowOccupied() const { _occupiedTxt->SetText(std::to_string(Common::AmountCarOccupied)); }

void CarParkInfoPopup::UpdateButtons() {
  if (IsCarParkComplete()) {
    _upgradeParkingSpaceBtn.ShowMaximum();
  } else {
    _upgradeParkingSpaceBtn.ShowPrice(EconomyManager::CalculatorCarParkSpacingPrice());
  }
  // Players count from 1: with 5 rows, stored level 0 shows as 1 and fills a fifth of the bar, and
  // stored level 4 shows as 5 and fills it.
  const int shownLevel = State::currentLevelParkSpacing + 1;
  _currentLevelTxt->SetText(fmt::format("{} {}", Localize("level"), shownLevel));
  _levelBar.Show(shownLevel, LevelCount());

  ShowSecurity(_upgradeSecurityCameraBtn, State::isUpgradeSecurityCamera, CarParkData().securityCameraPrice);
  ShowSecurity(_upgradeSecurityGuardBtn, State::isUpgradeSecurityGuard, CarParkData().guardCameraPrice);
}

void CarParkInfoPopup::CallbackUpgradeParkSpace() {
  // Held in a local so that the amount tested is also the amount charged.
  const double price = EconomyManager::CalculatorCarParkSpacingPrice();
  if (!CanPay(price) || IsCarParkComplete()) return;
  // The money drops before the level rises, so a redraw caused by this line could still show the
  // old level. The explicit UpdateButtons call below makes the buttons and the bar match the new
  // one.
  State::totalMoney -= price;
  const int level = ++State::currentLevelParkSpacing;

  Bus().Send(MessageName::Upgrade(kCarPark, UpgradeType::_UPGRADE_TICKET_PRICE_SUCCESS), level);
  // Quests keep their own stored level, and progress is sent only when RaiseRecord returns true
  // for it.
  if (RaiseRecord(State::currentLevelQuestParkSpacing, level)) {
    SendQuestProgress(kCarPark, QuestType::LEVEL_CAR_PARK, level);
  }
  UpdateButtons();
  Bus().Send(ConstString::TimeSpawnCarChange, EconomyManager::GetTimeSpawnCar());
  ShowFigures();
  _priceSparkle.Play();
  _levelBar.Celebrate();
}

void CarParkInfoPopup::CallbackUpgradeSecurityCamera() {
  BuySecurity(State::isUpgradeSecurityCamera, CarParkData().securityCameraPrice, ConstString::UpgradeCamera);
}

void CarParkInfoPopup::CallbackUpgradeGuardCamera() {
  BuySecurity(State::isUpgradeSecurityGuard, CarParkData().guardCameraPrice, ConstString::UpgradeSecurity);
}

// The caller passes the stored flag by reference, so one sequence serves both the camera and the
// guard.
void CarParkInfoPopup::BuySecurity(Stored<bool>& isBought, double price, std::string_view announcement) {
  if (!CanPay(price)) return;
  _priceSparkle.Play();
  // Set before the money is taken: the redraw that follows the money change has to find the flag
  // true to show the maximum state, and this method does not call UpdateButtons itself.
  isBought = true;
  State::totalMoney -= price;
  ShowFigures();
  Bus().Send(announcement);
}

void CarParkInfoPopup::CountCarIn() {
  ++Common::AmountCarOccupied;
  ShowOccupied();
  // One new total goes to the visitor count, the quest count and the progress message: after 41
  // visitors, the next car makes each of them 42.
  const int arrived = State::GetVisitorConstruction(kCarPark) + 1;
  State::SetVisitorConstruction(kCarPark, arrived);
  State::SetVisitorQuestConstruction(kCarPark, arrived);
  SendQuestProgress(kCarPark, QuestType::VISITOR, arrived);
}

void CarParkInfoPopup::CountCarOut() {
  // Stops at 0, so a departure that arrives while the count is 0 cannot make it negative.
  Common::AmountCarOccupied = std::max(Common::AmountCarOccupied - 1, 0);
  ShowOccupied();
}

}  // namespace cove
