/*
 * Pays for an absence, either silently or through a dialog in which both answers end in Settle.
 * The start and a long absence lead to IeCheckAdsOffline, which waits for its turn at the dialog
 * before it announces the offer. _isPopupShowed stays up from that queueing until Settle and
 * blocks a second offer or a silent payment meanwhile. Each payment is followed by NoteExitTime,
 * so that the same absence is not paid again.
 */
#include "progression/boosters/ads_increase_reward_offline_origin.h"

#include "engine/core/message_bus.h"
#include "engine/machine/machine.h"
#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "presentation/sound/audio_manager.h"
#include "progression/boosters/ads_controller.h"
#include "progression/boosters/offer_rules.h"
#include "state/common.h"
#include "state/const_string.h"
#include "state/data/ads_booster_data.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"
#include "state/master.h"
#include "ui/buttons/price_button.h"

namespace cove {

namespace {

constexpr double kOfflineShare = 0.4;
constexpr float kStartDelay = 0.2F;
/// For all the waits of one scene together.
constexpr int kVideoPatienceSeconds = 5;

// An income of 1000 gives 400. Declining pays those 400, and accepting pays 800 if
// valueRewardOffline is 2.
double OfflineIncome() { return EconomyManager::CalculationIncomeExitGame() * kOfflineShare; }

}  // namespace

void AdsIncreaseRewardOfflineOrigin::OnFirstRun() {
  AssignObjects();
  Master::WaitAndDo(this, kStartDelay, [this] { StartCheckIncreaseRevenueOfflineAds(); });
  // Read once for the life of the component: a connection that comes back later does not change
  // the choice of panel.
  _isInternetOff = !TheDevice().IsOnline();
  if (!_isInternetOff) StartRoutine(this, CheckRewardReady());
}

void AdsIncreaseRewardOfflineOrigin::AssignObjects() {
  _dialogManager = FindByType<DialogManager>();
  _adsController = FindByType<AdsController>();
}

Routine AdsIncreaseRewardOfflineOrigin::CheckRewardReady() {
  do {
    // The count is never reset, so the polls that Settle starts go on from it. If a video is found
    // after two seconds, three are left for later polls; once the count reaches five, the offers
    // that follow use the panel without ads.
    ++_timeWaitDownloadAds;
    co_await Seconds(1);
    _isDownloadFailed = _timeWaitDownloadAds >= kVideoPatienceSeconds;
  } while (!_isDownloadFailed && !(_adsController && _adsController->IsRewardReady()));
}

void AdsIncreaseRewardOfflineOrigin::OnFrame() {
  if (!_flagCheckTutorial || !Common::IsTutorialShowing) return;
  _flagCheckTutorial = false;
  // Only an offer still waiting for the controller is stopped. One further on has raised
  // _isPopupShowed, and stopping it would leave that flag up with no dialog to lower it.
  if (!_isPopupShowed) _offerRoutine.Stop();
}

void AdsIncreaseRewardOfflineOrigin::OnPause(bool paused) {
  // An open dialog already holds the income of the absence in _rewardOffline, so paying here as
  // well would pay it twice.
  if (!paused && !_isPopupShowed) CheckStateOpenAdsOffline();
}

void AdsIncreaseRewardOfflineOrigin::CheckStateOpenAdsOffline() {
  // With a waitTime of 10, an absence of 10 minutes or more opens the offer, and one of 9 is paid
  // silently.
  if (EconomyManager::GetMinutesSinceExit() >= waitTime) {
    StartCheckIncreaseRevenueOfflineAds();
  } else {
    GameDataManager::totalMoney += OfflineIncome();
    // The absence is paid, so a crash from here on must not have the next start pay it again.
    GameDataManager::NoteExitTime();
  }
}

void AdsIncreaseRewardOfflineOrigin::StartCheckIncreaseRevenueOfflineAds() {
  if (GameDataManager::isTutorialShowed && !Common::IsResetIsland && !Common::IsSkipTut && !_isPopupShowed) {
    _offerRoutine.Stop();
    _offerRoutine = StartRoutine(this, IeCheckAdsOffline());
  }
  // The flag holds back a single call: it is cleared here whether or not an offer was started.
  Common::IsSkipTut = false;
}

Routine AdsIncreaseRewardOfflineOrigin::IeCheckAdsOffline() {
  while (!_adsController) co_await NextFrame();
  // The exit time is held from here on, so that leaving again behind another offer loses nothing of this absence.
  _isPopupShowed = true;
  Common::PopupAdsOfflineOpen = true;
  while (_dialogManager->isShow) co_await NextFrame();

  Common::AdsType = AdsType::REWARD_OFFLINE;
  Bus().Send(ConstString::OpenViewAdsPopup);
  InitPopup(_isInternetOff || _isDownloadFailed);
}

void AdsIncreaseRewardOfflineOrigin::InitPopup(bool isWithoutAds) {
  // The sum is fixed when the dialog opens, so that Settle pays from the amount the player was
  // shown.
  _rewardOffline = OfflineIncome();
  const std::string amount = Common::iconMoney + " " + MoneyText(_rewardOffline);
  _dialogManager->InitDialog(
      isWithoutAds ? DialogType::REWARD_OFFLINE_WITHOUT_ADS : DialogType::INCREASE_REWARD_OFFLINE,
      isWithoutAds ? amount : Localize("unit_doubled", {amount}), Owned(this, [this] { CompleteShowAds(); }),
      Owned(this, [this] { FailedShowAds(); }));
}

void AdsIncreaseRewardOfflineOrigin::CompleteShowAds() {
  CountView(AdsType::REWARD_OFFLINE);
  Settle(_rewardOffline * BoosterData().valueRewardOffline);
}

void AdsIncreaseRewardOfflineOrigin::FailedShowAds() { Settle(_rewardOffline); }

void AdsIncreaseRewardOfflineOrigin::Settle(double money) {
  _dialogManager->ShowerReward(true);
  AudioManager::PlayAudioSound("get reward");
  Common::PopupAdsOfflineOpen = false;
  _isPopupShowed = false;
  StartRoutine(this, CheckRewardReady());
  GameDataManager::totalMoney += money;
  GameDataManager::NoteExitTime();
}

}  // namespace cove
