/*
 * Runs the cycle shared by the boosters: OnFrame counts a wait down, a derived class then tests
 * its own condition and calls ShowOffer, and a button nobody taps goes away again and restarts the
 * wait. A tap leads through OpenAds to the dialog, whose answers end in CompleteShowAds or
 * FailedShowAds. Boosters pause one another through two bus messages and tell their own offer by
 * Common::AdsType, so OpenAds sets that before it sends anything.
 */
#include "progression/boosters/ads_abstract.h"

#include "engine/core/clock.h"
#include "engine/core/message_bus.h"
#include "engine/scene/world.h"
#include "progression/boosters/ads_controller.h"
#include "progression/boosters/offer_rules.h"
#include "state/common.h"
#include "state/const_string.h"
#include "state/game_data_manager.h"
#include "ui/buttons/click.h"

namespace cove {

namespace {

// Cuts out each occurrence, so "Please view ads to get gold" becomes "Please get gold". The search
// goes on from the place of the cut, because the rest of the text has moved up to it.
std::string WithoutAdvertPromise(std::string content) {
  constexpr std::string_view kPromise = "view ads to ";
  for (auto at = content.find(kPromise); at != std::string::npos; at = content.find(kPromise, at)) {
    content.erase(at, kPromise.size());
  }
  return content;
}

}  // namespace

void AdsAbstract::Describe(Fields& fields) {
  fields("adsType", adsType);
  fields("dialogType", dialogType);
  fields("timeDelay", timeDelay);
  fields("rangeMoveBtn", rangeMoveBtn);
}

void AdsAbstract::OnFirstRun() {
  AssignObjects();
  RegisterListener();
  CheckTimeConditionShowAds();
}

void AdsAbstract::AssignObjects() { _dialogManager = FindByType<DialogManager>(); }

void AdsAbstract::BindButton(std::string_view name) {
  _button.Bind(name, this, [this] { OpenAds(); });
}

void AdsAbstract::RegisterListener() {
  Bus().Listen(ConstString::OpenViewAdsPopup, this, &AdsAbstract::CallBackOpenViewAds, Takes::NextFrame);
  Bus().Listen(ConstString::FinishViewAds, this, &AdsAbstract::CallBackFinishViewAds, Takes::NextFrame);
}

// With a timeDelay of 60 the wait lasts 60 seconds and a button shown after it stays for 30. This
// also lifts a pause, so it must not be called just to refresh the times.
void AdsAbstract::CheckTimeConditionShowAds() {
  TimeCheck = timeDelay;
  _timeCloseAds = timeDelay / 2;
  IsEnableCheckTimeShowAds = true;
  IsPassCheckTimeShowAds = false;
  IsPauseCheckForOtherAdsOpen = false;
  IsAdsShowing = false;
  WatchForVideo();
}

void AdsAbstract::WatchForVideo() {
  // The former poll ends first, so that repeated restarts do not leave several of them running.
  _readiness.Stop();
  _readiness = StartRoutine(this, CheckRewardReady());
}

Routine AdsAbstract::CheckRewardReady() {
  const Handle<AdsController> controller = FindByType<AdsController>();
  do {
    co_await Seconds(1);
  } while (!controller->IsRewardReady());
  IsRewardReady = true;
}

void AdsAbstract::OnFrame() {
  // CountWait has to come first, because it does the counting. Before the tutorial has been shown
  // the time therefore runs below zero, and the offer becomes due on the first counted frame
  // afterwards.
  if (CountWait() && TimeCheck <= 0 && GameDataManager::isTutorialShowed) {
    TimeCheck = 0;
    BecomeDue();
  }
  if (!IsAdsShowing || IsPauseCheckForOtherAdsOpen) return;
  _timeCloseAds -= Time().Delta();
  if (_timeCloseAds <= 0) {
    WithdrawOffer();
    CheckTimeConditionShowAds();
  }
}

bool AdsAbstract::CountWait() {
  if (!IsEnableCheckTimeShowAds || IsPauseCheckForOtherAdsOpen) return false;
  TimeCheck -= Time().Delta();
  return true;
}

void AdsAbstract::BecomeDue() {
  IsEnableCheckTimeShowAds = false;
  IsPassCheckTimeShowAds = true;
}

void AdsAbstract::ShowOffer() {
  IsAdsShowing = true;
  EnableButtonOpenAds();
}

void AdsAbstract::WithdrawOffer() {
  IsAdsShowing = false;
  DisableButtonOpenAds();
}

void AdsAbstract::OpenAds() {
  PlayClick();
  Common::AdsType = adsType;
  Bus().Send(ConstString::OpenViewAdsPopup);
  // With this flag down, and the wait already stopped by BecomeDue, the booster rests until its
  // dialog is answered.
  IsPassCheckTimeShowAds = false;
  WithdrawOffer();
  InitPopup();
}

void AdsAbstract::InitPopup() {
  if (const DialogData* row = FindDialogRow(dialogType)) {
    OpenDialog(WithoutAdvertPromise(row->content));
    return;
  }
  // An offer that cannot be shown counts as declined, or the others would stay paused for good.
  Bus().Send(ConstString::FinishViewAds);
  // This booster's own handler ignores the message just sent, so the wait has to be restarted
  // here.
  FailedShowAds();
}

void AdsAbstract::OpenDialog(const std::string& content) {
  _dialogManager->InitDialog(dialogType, content, Owned(this, [this] { CompleteShowAds(); }),
                             Owned(this, [this] { FailedShowAds(); }));
}

bool AdsAbstract::IsOwnOffer() const { return Common::AdsType == adsType; }

void AdsAbstract::CallBackOpenViewAds() {
  IsRewardReady = false;
  if (IsOwnOffer()) return;
  IsPauseCheckForOtherAdsOpen = true;
  if (IsAdsShowing) WithdrawOffer();
}

// The wait and the button's time go on from where they stood.
void AdsAbstract::CallBackFinishViewAds() {
  if (IsOwnOffer()) return;
  IsPauseCheckForOtherAdsOpen = false;
  // A booster that was already due has its TimeCheck at zero or below, so it becomes due again on
  // the next frame that counts, without a second full wait.
  IsEnableCheckTimeShowAds = true;
  IsPassCheckTimeShowAds = false;
  WatchForVideo();
}

}  // namespace cove
