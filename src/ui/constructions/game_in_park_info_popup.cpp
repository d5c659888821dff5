/*
 * Runs one sheet for all attractions: OnOpening looks up the data of the requested one, and the
 * other methods read it through that pointer. Ticket levels, seats and queue places are sold by
 * three callbacks that check the limit and the money, store the new level, and pay. The redraw of
 * buttons, bar, seats and queue comes from UpdateButtons, which the base calls when the money
 * changes, so each callback stores its level before it pays. Stored ticket levels count from 0,
 * while the developments list and the texts count from 1.
 */
#include "ui/constructions/game_in_park_info_popup.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/text/culture.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/widget_tweens.h"
#include "state/common.h"
#include "state/data/game_in_park_data.h"
#include "state/data/table.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"
#include "ui/constructions/item_multiplier.h"
#include "ui/popup/records.h"

namespace cove {
namespace {

using State = GameDataManager;

constexpr float kBannerEndX = 1;
constexpr float kBannerSeconds = 0.6F;

}  // namespace

void GameInParkInfoPopup::OnFirstRun() {
  SetUpSheet("ClosePopupGameInPark", "NotificationConstruction_Game", State::isShowedNotificationGameSkipTut);
  Object& root = GetObject();
  Find("hold hand").SetActive(State::isTutorialShowed);

  _currentLevelTxt = Find<Text>("CurrentLevelTxt");
  _maxLevelFillAmountTxt = Find<Text>("MaxLevelFillAmountTxt");
  _titleDescription = Find<LocalizedText>("TitleDescriptionTxt");
  _multiplierTxt = Find<Text>("MultiplierTxt");
  _levelBar = LevelBar(root);
  _slideUP = Find<Rect>("SlideLvUp");
  // The tween moves the banner away from here, so the starting position is saved once for every
  // later run.
  _slideUpStartX = _slideUP->AnchoredPosition().x;
  _popupDetail = &Find("PopupDetail");
  Find<Button>("DetailBtn")->Clicked().Subscribe(this, [this] { ShowDetail(); });
  Find<Button>("ClosePopupDetailBtn")->Clicked().Subscribe(this, [this] { _popupDetail->SetActive(false); });

  _priceTxt = Find<Text>("PriceTxt");
  _inComeTxt = Find<Text>("InComeTxt");
  _upgradeTicketPriceBtn =
      PriceButton(root, {"UpgradeTicketPriceBtn", "UpgradeTicketPriceTxt", "UpgradeTicketPriceInfoTxt", "MaxLevelTxt"});
  _priceSparkle = Sparkle(root, "Price");

  _seatTxt = Find<Text>("SeatTxt");
  _amountSeatingIncrease = Find<Text>("AmountSeatingIncreaseTxt");
  _iconSeatingImg = Find<Image>("IconSeating");
  _iconSeatingImg->SetNativeSize();
  _contentLockUpgradeSeatingTxt = Find<Text>("ContentLockUpgradeSeatingTxt");
  _upgradeSeatingBtn =
      PriceButton(root, {"IncreaseSeatingBtn", "IncreaseSeatingTxt", "IncreaseSeatingInfoTxt", "MaxSeatTxt"});
  _seatSparkle = Sparkle(root, "Seat");

  _queueTxt = Find<Text>("QueueTxt");
  _amountQueueIncrease = Find<Text>("AmountQueueIncreaseTxt");
  _upgradeQueueBtn = PriceButton(root, {"IncreaseQueueBtn", "IncreaseQueueTxt", "IncreaseQueueInfoTxt", "MaxQueueTxt"});
  _queueSparkle = Sparkle(root, "Queue");
}

bool GameInParkInfoPopup::OpensFor(ConstructionType type) const {
  // A type without attraction data belongs to another popup, so the lookup doubles as the filter.
  return State::GetGameInParkDataFromConstructionType(type) != nullptr;
}

// Valid after the first OnOpening; until then the data pointer is null, so setup code must not
// call this or the methods built on it.
ConstructionType GameInParkInfoPopup::Kind() const { return _gameInParkData->constructionType; }

int GameInParkInfoPopup::ShownLevel() const { return State::GetLevelTicketPriceGame(Kind()) + 1; }

bool GameInParkInfoPopup::IsAtLastLevel() const {
  // The last development is also the highest level: if the list ends in 50, stored level 49 shows
  // as 50 and no more can be bought. The list must not be empty.
  return ShownLevel() >= _gameInParkData->multiplierData->lstLevelDevelopment.back();
}

void GameInParkInfoPopup::OnOpening(ConstructionType type) {
  Common::ConstructionTypeGameInPark = type;
  // Set before the texts are filled here and before the base calls UpdateButtons, since both read
  // it.
  _gameInParkData = State::GetGameInParkDataFromConstructionType(type);
  const GameInParkData& data = *_gameInParkData;

  // The message name contains the type and the listener lasts for this opening, so tickets of an
  // attraction shown earlier no longer pay through this popup.
  ListenWhileOpen(MessageName::BuyTicket(type), [this] { CallbackBuyNewTicket(); });
  OnRequest(UpgradeType::_UPGRADE_TICKET_PRICE, [this] { CallbackUpgradeUpgradeTicketPrice(); });
  OnRequest(UpgradeType::_UPGRADE_SEATING, [this] { CallbackUpgradeSeating(); });
  OnRequest(UpgradeType::_UPGRADE_QUEUE, [this] { CallbackUpgradeQueue(); });

  // The detail list may have been left open by the previous visit.
  _popupDetail->SetActive(false);
  Find("x2Icon").SetActive(true);
  Find<Text>("TitlePopupTxt")->SetText(Localize(data.titleContent));
  Find<Text>("DurationTxt")->SetText(FormatNumber(EconomyManager::GetDurationGameInPark(type)));
  Find<LocalizedText>("ContentUpgradeTicketTxt")->SetKey(data.upgradeContent);
  Find<LocalizedText>("ContentIncreaseSeatingTxt")->SetKey(data.increaseSeatingContent);
  Find<LocalizedText>("ContentIncreaseQueueTxt")->SetKey(data.increaseQueueContent);
  ShowTicket();
}

void GameInParkInfoPopup::ShowTicket() const {
  _priceTxt->SetText(MoneyText(EconomyManager::CalculatorIncomeGameInPark(*_gameInParkData)));
  _multiplierTxt->SetText(
      Common::iconMoney +
      Localize("unit_percent_plus", {std::to_string(EconomyManager::CalculatorMultiplierGameInPark(Kind()))}));
}

void GameInParkInfoPopup::UpdateButtons() {
  if (IsAtLastLevel()) {
    _upgradeTicketPriceBtn.ShowMaximum();
  } else {
    _upgradeTicketPriceBtn.ShowPrice(EconomyManager::CalculatorCostTicketGameInPark(*_gameInParkData));
  }
  _inComeTxt->SetText(
      Localize("unit_per_minute", {MoneyText(EconomyManager::CalculatorIncomeGameInParkInMinutes(*_gameInParkData))}));
  SetFillAmountLevel();
  UpdateSeats();
  UpdateQueue();
}

// Shows progress from the last development reached to the next. With developments 10, 25 and 50,
// level 12 has reached one, so the bar runs from 10 to 25 and fills 2 of 15. Level 5 has reached
// none and fills 5 of 10. The list must be in ascending order for the search to work.
void GameInParkInfoPopup::SetFillAmountLevel() const {
  const std::vector<int>& developments = _gameInParkData->multiplierData->lstLevelDevelopment;
  const int level = ShownLevel();
  // With upper_bound, a level equal to a development counts as reached: in that example, level 10
  // starts the stretch to 25 with an empty bar.
  const auto reached = static_cast<int>(std::ranges::upper_bound(developments, level) - developments.begin());
  // Past the last development there is no next one, so the index stays on the last: level 50 gives
  // 25 of 25, a full bar.
  const int next = std::min(reached, RowCount(developments) - 1);
  const int from = next > 0 ? NearestRow(developments, next - 1) : 0;
  const int to = NearestRow(developments, next);

  _levelBar.Show(level - from, to - from);
  _currentLevelTxt->SetText(fmt::format("{}: {}", Localize("level"), level));
  _maxLevelFillAmountTxt->SetText(fmt::format("{} {}", Localize("level"), to));
  _titleDescription->SetKey(NearestRow(_gameInParkData->LevelUpgradeData.lstDevelopmentGameInPark, next).titlePopup);
}

void GameInParkInfoPopup::UpdateSeats() const {
  const std::vector<PriceUpgradeSeatsData>& rows = _gameInParkData->LevelUpgradeData.lstPriceUpgradeSeatsData;
  const int seatLevel = State::GetLevelSeatConstruction(Kind());
  const bool isAtMaximum = seatLevel >= RowCount(rows);
  // At the maximum no row is left to read, and 0 keeps the lock off because the shown level is at
  // least 1.
  const int unlockLevel = isAtMaximum ? 0 : NearestRow(rows, seatLevel).level;
  const bool isLocked = ShownLevel() < unlockLevel;

  if (isAtMaximum) {
    _upgradeSeatingBtn.ShowMaximum();
  } else {
    const double price = EconomyManager::CalculatorSeatsPrice(Kind(), seatLevel);
    // A locked upgrade still shows its price but is drawn as not payable. If the next row needs
    // level 20, a player at level 15 sees the price, the icon and the 20, however much money there
    // is.
    _upgradeSeatingBtn.ShowPrice(MoneyTextWithIcon(price), CanPay(price) && !isLocked);
  }
  _iconSeatingImg->GetObject().SetActive(isLocked);
  _contentLockUpgradeSeatingTxt->SetText(isLocked ? Localize("unit_level_short", {std::to_string(unlockLevel)}) : "");
  _amountSeatingIncrease->SetText(isAtMaximum ? "" : fmt::format("+{}", _gameInParkData->amountSeatsUpgrade));
  _seatTxt->SetText(std::to_string(State::GetAmountSeatConstruction(Kind())));
}

void GameInParkInfoPopup::UpdateQueue() const {
  const int queueLevel = State::GetLevelQueueConstruction(Kind());
  // The stored level equals the number of rows already bought, so it is also the index of the next
  // one. Unlike seats, queue places have no level to unlock.
  const bool isAtMaximum = queueLevel >= RowCount(_gameInParkData->LevelUpgradeData.lstPriceUpgradeQueue);
  if (isAtMaximum) {
    _upgradeQueueBtn.ShowMaximum();
  } else {
    _upgradeQueueBtn.ShowPrice(EconomyManager::CalculatorQueuesPrice(Kind(), queueLevel));
  }
  _amountQueueIncrease->SetText(isAtMaximum ? "" : fmt::format("+{}", _gameInParkData->amountQueueUpgrade));
  _queueTxt->SetText(std::to_string(State::GetAmountQueueConstruction(Kind())));
}

void GameInParkInfoPopup::ShowDetail() const {
  _popupDetail->SetActive(true);
  // Filled each time the list is shown, because the rows depend on the attraction and on its
  // current level.
  for (const ItemMultiplier* row : _popupDetail->GetAllInChildren<ItemMultiplier>()) row->InitData(*_gameInParkData);
}

void GameInParkInfoPopup::AnnounceDevelopment() const {
  _slideUP->GetObject().SetActive(true);
  // The banner is active just for the slide: it starts from the saved position and is hidden again
  // when the tween completes.
  TweenAnchoredX(*_slideUP, kBannerEndX, kBannerSeconds)
      .From(_slideUpStartX)
      .With(Ease::OutCubic)
      .OnComplete(this, [this] { _slideUP->GetObject().SetActive(false); });
}

void GameInParkInfoPopup::CallbackBuyNewTicket() const {
  // The income is worked out at each ticket, so a level bought while the sheet is open counts from
  // the next ticket on.
  State::totalMoney += EconomyManager::CalculatorIncomeGameInPark(*_gameInParkData);
}

void GameInParkInfoPopup::CallbackUpgradeUpgradeTicketPrice() {
  // Taken before the level is stored, so the amount checked is the amount paid.
  const double cost = EconomyManager::CalculatorCostTicketGameInPark(*_gameInParkData);
  if (!CanPay(cost) || IsAtLastLevel()) return;
  const int level = State::GetLevelTicketPriceGame(Kind()) + 1;
  // Stored before the money is taken, because the redraw after the money change reads the level.
  // This method calls ShowTicket for the price and multiplier, which UpdateButtons does not cover.
  State::SetLevelTicketPriceConstruction(Kind(), level);
  State::totalMoney -= cost;

  Bus().Send(MessageName::Upgrade(Kind(), UpgradeType::_UPGRADE_TICKET_PRICE_SUCCESS), level);
  if (RaiseRecord(&State::GetLevelQuestTicketPriceGame, &State::SetLevelQuestTicketPriceConstruction, Kind(), level)) {
    SendQuestProgress(Kind(), QuestType::LEVEL, level);
  }
  ShowTicket();
  _priceSparkle.Play();
  _levelBar.Celebrate();
  // ShownLevel already includes this purchase. With a development at 10, going from 9 to 10 runs
  // the banner and going from 10 to 11 does not. The binary search needs the ascending order too.
  if (std::ranges::binary_search(_gameInParkData->multiplierData->lstLevelDevelopment, ShownLevel())) {
    AnnounceDevelopment();
  }
}

void GameInParkInfoPopup::CallbackUpgradeSeating() {
  const int level = State::GetLevelSeatConstruction(Kind()) + 1;
  // This is the level after the purchase, and row level - 1 prices it. With 4 rows, level 4 buys
  // the last row and level 5 stops here.
  if (level > RowCount(_gameInParkData->LevelUpgradeData.lstPriceUpgradeSeatsData)) return;
  const double price = EconomyManager::CalculatorSeatsPrice(Kind(), level - 1);
  if (!CanPay(price)) return;

  _seatSparkle.Play();
  State::SetLevelSeatConstruction(Kind(), level);
  if (RaiseRecord(&State::GetLevelSeatQuestConstruction, &State::SetLevelSeatQuestConstruction, Kind(), level)) {
    SendQuestProgress(Kind(), QuestType::SEATS, level);
  }
  // Paying comes last, so the redraw that follows finds the new seat level; nothing else in this
  // method updates the seat texts.
  State::totalMoney -= price;
}

void GameInParkInfoPopup::CallbackUpgradeQueue() {
  const int level = State::GetLevelQueueConstruction(Kind()) + 1;
  // Same counting as for seats: the new level may equal the number of rows but not exceed it.
  if (level > RowCount(_gameInParkData->LevelUpgradeData.lstPriceUpgradeQueue)) return;
  const double price = EconomyManager::CalculatorQueuesPrice(Kind(), level - 1);
  if (!CanPay(price)) return;

  _queueSparkle.Play();
  State::SetLevelQueueConstruction(Kind(), level);
  if (RaiseRecord(&State::GetLevelQueueQuestConstruction, &State::SetLevelQueueQuestConstruction, Kind(), level)) {
    SendQuestProgress(Kind(), QuestType::QUEUES, level);
  }
  // Paid after the new level is stored, as the queue's texts and next price are redrawn through
  // the money change.
  State::totalMoney -= price;
}

}  // namespace cove
