/*
 * Shows the campaigns, starts one and counts it down. The running campaign lives in
 * GameDataManager as a flag, a start time and an index, while `_currentIndexCampaign` is only the
 * one on show. Buying writes the three stored values and starts the countdown routine, and
 * start-up resumes a stored campaign through the same routine. The routine reads the remaining
 * time once, then ticks each second until EndCampaign clears the flag.
 */
#include "progression/marketing/marketing_info_popup.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/message_bus.h"
#include "engine/machine/machine.h"
#include "engine/scene/world.h"
#include "engine/text/culture.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "state/const_string.h"
#include "state/data/campaign_data.h"
#include "state/data/table.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"
#include "state/master.h"
#include "ui/buttons/click.h"
#include "ui/buttons/price_button.h"
#include "ui/popup/parts.h"

namespace cove {
namespace {

// A name's position here is the index that its button passes to SelectCampaign, so this order has
// to match the campaign data.
constexpr std::string_view kCampaignButtons[] = {"BgNewPagerBtn", "BgRadioBtn", "BgTvBtn", "BgSmartphoneBtn"};
constexpr float kStartUpSeconds = 0.5F;
constexpr int kMinute = 60;

const CampaignData& Campaign(int index) {
  return *NearestRow(GameDataManager::Instance->lstMarketingCampaignData->lstMarketingCampaignData, index);
}

/// Of the stored campaign, by the wall clock. A start that cannot be read leaves none; one in the future counts as now.
int SecondsLeft() {
  const DateTime now = TheDevice().Now();
  const std::optional<DateTime> start = DateTime::Parse(GameDataManager::timeStartMarketingCampaign.Get(), now.offset);
  if (!start) return 0;
  const double duration = std::trunc(Campaign(GameDataManager::idMarketingCampaignRunning).timeCampain) * kMinute;
  // The elapsed time is held between 0 and the duration. For a campaign of 2 minutes, 45 seconds
  // after the start leave 120 - 45 = 75, and 500 seconds leave 0. The inner max keeps the upper
  // bound from falling below the lower one, which std::clamp does not allow.
  return static_cast<int>(duration - std::clamp(std::trunc((now - *start).count()), 0.0, std::max(duration, 0.0)));
}

}  // namespace

void MarketingInfoPopup::OnFirstRun() {
  AssignObject();
  Bus().Listen(ConstString::EventTotalMoneyChange, this, &MarketingInfoPopup::CallbackUpdateStateButtonBuyCampaign,
               Takes::NextFrame);
  Master::WaitAndDo(this, kStartUpSeconds, [this] {
    StateDefault();
    CheckStateCampaign();
  });
}

void MarketingInfoPopup::AssignObject() {
  Object& tab = GetObject();
  _popupGroup = &Part(tab, "MarketingPopupGroup");
  _infoCampaignTxt = &Part<LocalizedText>(tab, "InfoCampaignTxt");
  _percentVisitorsTxt = &Part<Text>(tab, "PercentVisitorsTxt");
  _timeCampaignTxt = &Part<Text>(tab, "TimeCampaignTxt");
  _bgFillAmountImg = &Part<Image>(tab, "BgFillAmountImg");
  _currentTimeTxt = &Part<Text>(tab, "TimeTxt");
  _buyCampaignBtn = &Part<Button>(tab, "BuyCampaignBtn");
  _priceBuyCampaignTxt = &Part<Text>(tab, "PriceBuyCampaignTxt");
  _activeAdvertisingCampaignTxt = &Part(tab, "ActiveAdvertisingCampaignTxt");
  _tickImg = &Part(tab, "TickImg");
  _lstTickPosition = &Part(tab, "LstPositionTick");

  _countDownMarketingTxt = &Part<Text>(_countDownMarketing.Bind("CountDownMarketing"), "TimeTxt");

  _buyCampaignBtn->Clicked().Subscribe(this, [this] { BuyCampaign(); });
  for (int i = 0; i < std::ssize(kCampaignButtons); ++i) {
    // `i` is captured by value, so each button keeps its own index after the loop has ended.
    Part<Button>(tab, kCampaignButtons[i]).Clicked().Subscribe(this, [this, i] { SelectCampaign(i); });
  }
}

void MarketingInfoPopup::StateDefault() { ShowCampaign(GameDataManager::idMarketingCampaignRunning); }

void MarketingInfoPopup::CheckStateCampaign() {
  // A countdown that already runs is left alone here, since StartCountdown would stop it and begin
  // anew.
  if (GameDataManager::isMarketingCampaignRunning && !_lastRoutine.IsRunning()) {
    StartCountdown();
  } else {
    _bgFillAmountImg->SetFill(0);
    _currentTimeTxt->SetText(Localize("unit_seconds", {"0"}));
  }
}

void MarketingInfoPopup::InitTab() {
  _popupGroup->SetActive(true);
  // Showing the campaign again also refreshes the price and the button, which are not updated on
  // money changes while the group is hidden.
  ShowCampaign(_currentIndexCampaign);
}

void MarketingInfoPopup::SelectCampaign(int index) {
  PlayClick();
  ShowCampaign(index);
}

void MarketingInfoPopup::ShowCampaign(int index) {
  const CampaignData& campaign = Campaign(index);
  // This has to be set before SetStateBtnBuyCampaign, because Price reads it.
  _currentIndexCampaign = index;
  _infoCampaignTxt->SetKey(campaign.title);
  _percentVisitorsTxt->SetText(Localize("unit_percent_plus", {std::to_string(campaign.percentVisitors)}));
  _timeCampaignTxt->SetText(FormatNumber(campaign.timeCampain));
  _tickImg->SetParent(NearestRow(_lstTickPosition->Children(), index), Keep::LocalPose);
  SetStateBtnBuyCampaign();
}

double MarketingInfoPopup::Price() const {
  // The price grows with the campaign's position: at an income of 500, campaign 0 costs 500 and
  // campaign 2 costs 1500.
  return EconomyManager::CalculatorIncomeInMinutesAllConstruction() * (_currentIndexCampaign + 1);
}

void MarketingInfoPopup::SetStateBtnBuyCampaign() const {
  const bool isRunning = GameDataManager::isMarketingCampaignRunning;
  // The buy button and the label for a running campaign take turns: exactly one of them is active.
  _buyCampaignBtn->GetObject().SetActive(!isRunning);
  _activeAdvertisingCampaignTxt->SetActive(isRunning);

  const double price = Price();
  _priceBuyCampaignTxt->SetText(MoneyText(price));
  SetUsable(*_buyCampaignBtn, CanPay(price));
}

void MarketingInfoPopup::CallbackUpdateStateButtonBuyCampaign() {
  // The money event arrives with the tab closed too, and the work is then left to InitTab.
  if (_popupGroup->IsActiveSelf()) SetStateBtnBuyCampaign();
}

void MarketingInfoPopup::BuyCampaign() {
  PlayClick();
  // All three values have to be stored before StartCountdown: the routine's loop tests the flag,
  // and SecondsLeft reads the start time and the index.
  GameDataManager::isMarketingCampaignRunning = true;
  GameDataManager::timeStartMarketingCampaign = TheDevice().Now().ToText();
  GameDataManager::idMarketingCampaignRunning = _currentIndexCampaign;
  StartCountdown();
  SetStateBtnBuyCampaign();
}

void MarketingInfoPopup::StartCountdown() {
  // The last countdown outlives its campaign by a second, and would take the new one for its own.
  _lastRoutine.Stop();
  _lastRoutine = StartRoutine(this, IeStartAnimTimeCampaign());
}

Routine MarketingInfoPopup::IeStartAnimTimeCampaign() {
  int seconds = SecondsLeft();
  SendEventTimeSpawnCarChange();
  // A stored campaign may have run out while the game was closed. EndCampaign then clears the
  // flag, so the loop below is skipped and the display's countdown goes straight to its hidden
  // place.
  if (seconds > 0) {
    AppearUiCountDownMarketing();
  } else {
    EndCampaign();
  }
  while (GameDataManager::isMarketingCampaignRunning) {
    // The second is taken off before it is shown, so 75 seconds left appear first as 74. At 0 the
    // campaign ends at once, but the zero stays on the display for one more second before the loop
    // sees the cleared flag.
    if (--seconds <= 0) EndCampaign();
    UpdateTimeCountDown(seconds);
    co_await Seconds(1);
  }
  HideUiCountDownMarketing();
}

void MarketingInfoPopup::EndCampaign() const {
  // The flag goes first, since SetStateBtnBuyCampaign reads it to bring the buy button back.
  GameDataManager::isMarketingCampaignRunning = false;
  _bgFillAmountImg->SetFill(0);
  _currentTimeTxt->SetText("");
  SetStateBtnBuyCampaign();
  SendEventTimeSpawnCarChange();
}

void MarketingInfoPopup::UpdateTimeCountDown(int seconds) const {
  const double duration = Campaign(GameDataManager::idMarketingCampaignRunning).timeCampain * kMinute;
  _currentTimeTxt->SetText(
      Localize("unit_minutes_seconds", {std::to_string(seconds / kMinute), std::to_string(seconds % kMinute)}));
  // The bar empties as time passes: 75 seconds left of 2 minutes read as 1 minute 15 and fill 75 /
  // 120 = 0.625.
  _bgFillAmountImg->SetFill(static_cast<float>(seconds / duration));
  _countDownMarketingTxt->SetText(ClockText(seconds));
}

void MarketingInfoPopup::SendEventTimeSpawnCarChange() {
  Bus().Send(ConstString::TimeSpawnCarChange, EconomyManager::GetTimeSpawnCar());
}

}  // namespace cove
