/*
 * Runs a revenue boost whose remaining seconds are kept in GameDataManager::timeRevenue, so that
 * it can go on after an absence. RestoreBoost takes off the time away and either resumes RunBoost
 * or restarts the wait, and RunBoost calls it again when the time is up. Common::IsBoostRevenue
 * marks a running boost and holds back both new offers and the wait.
 */
#include "progression/boosters/older/ads_increase_revenue_origin.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "presentation/look/sprite_manager.h"
#include "progression/boosters/offer_rules.h"
#include "state/common.h"
#include "state/data/ads_booster_data.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"
#include "ui/popup/parts.h"

namespace cove {

namespace {

constexpr float kRise = 100;
/// A stored boost with no more than this left is not worth resuming.
constexpr int kLeastResumedSeconds = 5;

}  // namespace

AdsIncreaseRevenueOrigin::AdsIncreaseRevenueOrigin()
    : OlderBooster({AdsType::INCREASE_REVENUE, "VideoRewardX2RevenueBtn", "timeDelayCalculatorIncreaseRevenueAds"}) {}

void AdsIncreaseRevenueOrigin::RestoreBoost() {
  // After 1.5 minutes away, 90 seconds are taken off: a stored 120 leaves 30 and resumes, while a
  // stored 92 leaves 2, which is too little, so the wait starts instead. A longer absence stops at
  // zero.
  const double secondsAway = std::floor(EconomyManager::GetMinutesSinceExit() * 60);
  GameDataManager::timeRevenue = static_cast<int>(std::max(GameDataManager::timeRevenue.Get() - secondsAway, 0.0));
  if (GameDataManager::timeRevenue > kLeastResumedSeconds) {
    ShowButton();
    StartRoutine(this, RunBoost());
  } else {
    RestartWait();
  }
}

void AdsIncreaseRevenueOrigin::OpenAds() {
  // The button stays on the screen as the boost's clock, so a tap on it must do nothing then.
  if (Common::IsBoostRevenue) return;
  _isWaiting = false;
  _time = _timeDelay;
  OpenDialog(DialogType::INCREASE_REVENUE);
}

void AdsIncreaseRevenueOrigin::CompleteShowAds() {
  if (!IsOwnOffer()) return;
  GameDataManager::timeRevenue = BoosterData().timeRevenue;
  CountView(AdsType::INCREASE_REVENUE);
  StartRoutine(this, RunBoost());
}

void AdsIncreaseRevenueOrigin::OnOfferFinished() {
  if (!IsOwnOffer() && !Common::IsBoostRevenue) _isWaiting = true;
}

Routine AdsIncreaseRevenueOrigin::RunBoost() {
  const Handle<Text> timeTxt = &Part<Text>(*_buttonObject, "TimeTxt");
  Common::IsBoostRevenue = true;
  ShowAsRunning(true);
  while (Common::IsBoostRevenue) {
    // The first second is taken off at once: from 3 the clock shows 2, 1 and 0. The flag falls
    // together with the 0, which stays visible for one more second before the button leaves.
    const int left = std::max(GameDataManager::timeRevenue - 1, 0);
    GameDataManager::timeRevenue = left;
    Common::IsBoostRevenue = left > 0;
    timeTxt->SetText(ClockText(left));
    co_await Seconds(1);
  }
  HideButton();
  // With no seconds left this ends in RestartWait.
  RestoreBoost();
}

void AdsIncreaseRevenueOrigin::ShowButton() { _button.SlideIn({0, kRise}); }

void AdsIncreaseRevenueOrigin::HideButton() {
  // The look changes back only after the slide, so the clock does not vanish while the button is
  // still in view.
  _button.SlideOut({0, -kRise}).OnComplete(this, [this] { ShowAsRunning(false); });
}

void AdsIncreaseRevenueOrigin::ShowAsRunning(bool running) const {
  Image& image = *_buttonObject->Get<Image>();
  image.SetSprite(running ? SpriteManager::Instance->x2ProfitEnable : SpriteManager::Instance->x2Profit);
  // The size is taken from the sprite, so this has to follow SetSprite.
  image.SetNativeSize();
  _buttonObject->Find("TimeTxt")->SetActive(running);
}

}  // namespace cove
