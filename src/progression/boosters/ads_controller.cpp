/*
 * Grants accepted offers without playing a video, and polls the machine for whether one is
 * available. The controllers differ in the order of grant and FinishViewAds message, which is what
 * lets paused boosters go on.
 */
#include "progression/boosters/ads_controller.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/message_bus.h"
#include "engine/core/routine.h"
#include "engine/machine/machine.h"
#include "state/const_string.h"

namespace cove {

namespace {

constexpr float kPollSeconds = 2;
constexpr float kSdkGrantSeconds = 1;

}  // namespace

void AdsController::OnCreate() {
  TheMachine().adverts.Initialize();
  Instance = this;
}

void AdsController::OnFrame() {
  // Polling ends at the first success, so the flag never falls again. The timer starts at zero, so
  // the first frame asks at once and later ones every two seconds.
  if (_isAdsReady) return;
  _timeCheckLoad -= Time().Delta();
  if (_timeCheckLoad > 0) return;
  _timeCheckLoad = kPollSeconds;
  _isAdsReady = TheMachine().adverts.IsVideoReady();
  if (_isAdsReady) LogDebug("Is Ads Ready");
}

void AdsController::OpenReward(Callback onCompleteShowAd, Callback /*onFailedShowAd*/) {
  // The completion runs before the message, so the reward is in place when the listeners resume.
  if (onCompleteShowAd) onCompleteShowAd();
  Bus().Send(ConstString::FinishViewAds);
}

void DeferredAdsController::OnFirstRun() { TheMachine().adverts.Initialize(); }

void DeferredAdsController::OnFrame() {
  // The member is emptied before the call, so a grant runs once, and a completion that opens
  // another reward does not have it wiped.
  if (const Callback grant = std::exchange(_onCompleteShowAd, {})) grant();
  _isAdsReady = TheMachine().adverts.IsVideoReady();
  if (_isAdsReady) LogDebug("A video is available.");
}

void DeferredAdsController::OpenReward(Callback onCompleteShowAd, const Callback& /*onFailedShowAd*/) {
  _onCompleteShowAd = std::move(onCompleteShowAd);
  Bus().Send(ConstString::FinishViewAds);
}

void AdsSdkController::OpenReward(Callback onCompleteShowAd) {
  if (onCompleteShowAd) After(this, Seconds(kSdkGrantSeconds), std::move(onCompleteShowAd));
}

}  // namespace cove
