/*
 * Runs the cycle from wait to button to dialog. OnFrame counts _time down while _isWaiting is set
 * and hands over to OnWaitOver; a tap reaches OpenAds, and the dialog's answer reaches
 * CompleteShowAds or FailedShowAds, which decide about the next wait. The conditional kind puts
 * _isDue between wait and button, so a due booster sits still until a trigger finds its condition
 * met.
 */
#include "progression/boosters/older/older_booster.h"

#include "engine/core/clock.h"
#include "engine/core/message_bus.h"
#include "engine/scene/world.h"
#include "progression/boosters/ads_controller.h"
#include "progression/boosters/offer_rules.h"
#include "state/const_string.h"
#include "state/game_data_manager.h"

namespace cove {

void OlderBooster::Describe(Fields& fields) {
  fields(_kind.waitField, _timeDelay);
  fields("rangeMove", _rangeMove);
}

void OlderBooster::OnFirstRun() {
  _adsController = FindByType<AdsController>();
  _buttonObject = &_button.Bind(_kind.button, this, [this] { OpenAds(); });
  Bus().Listen(ConstString::StartViewAds, this, &OlderBooster::OnOfferStarted, Takes::NextFrame);
  Bus().Listen(ConstString::FinishViewAds, this, &OlderBooster::OnOfferFinished, Takes::NextFrame);
  _time = _timeDelay;
  Begin();
}

void OlderBooster::OnFrame() {
  if (!_isWaiting || !MayBeOffered()) return;
  _time -= Time().Delta();
  if (_time > 0) return;
  // Cleared first, so that OnWaitOver runs once for each wait and could itself start a new one.
  _isWaiting = false;
  OnWaitOver();
}

bool OlderBooster::MayBeOffered() const { return _adsController->IsRewardReady() && GameDataManager::isTutorialShowed; }

void OlderBooster::RestartWait() {
  _time = _timeDelay;
  _isWaiting = true;
}

void OlderBooster::ShowButton() {
  _isButtonShowed = true;
  _button.SlideIn({-_rangeMove, 0});
}

void OlderBooster::HideButton() {
  _isButtonShowed = false;
  _button.SlideOut({_rangeMove, 0});
}

void OlderBooster::OpenDialog(DialogType dialogType) {
  if (const DialogData* row = FindDialogRow(dialogType)) {
    OpenDialog(dialogType, row->content);
  } else {
    FailedShowAds();
  }
}

void OlderBooster::OpenDialog(DialogType dialogType, const std::string& content) {
  // Noted before the dialog opens, so IsOwnOffer already holds when its callbacks run.
  ConstString::AdsType = _kind.adsType;
  FindByType<DialogManager>()->InitDialog(dialogType, content, Owned(this, [this] { CompleteShowAds(); }),
                                          Owned(this, [this] { FailedShowAds(); }));
}

bool OlderBooster::IsOwnOffer() const { return ConstString::AdsType == _kind.adsType; }

void ConditionalOlderBooster::CheckConditionShowAds() {
  if (!_isDue || _isButtonShowed || IsBoosting() || !ConditionHolds()) return;
  ShowButton();
  _autoClose = StartRoutine(this, WithdrawUntapped());
}

Routine ConditionalOlderBooster::WithdrawUntapped() {
  co_await Seconds(_timeDelay / 2);
  if (IsBoosting()) co_return;
  // HideButton stops _autoClose, the handle of this very routine, so the wait is restarted before
  // it.
  RestartWait();
  HideButton();
}

void ConditionalOlderBooster::HideButton() {
  _autoClose.Stop();
  _isDue = false;
  OlderBooster::HideButton();
}

void ConditionalOlderBooster::OpenAds() {
  _isWaiting = false;
  _time = _timeDelay;
  HideButton();
  OpenDialog(_dialogType);
}

void ConditionalOlderBooster::FailedShowAds() {
  _time = _timeDelay;
  _isWaiting = !IsBoosting();
}

void ConditionalOlderBooster::OnOfferStarted() {
  if (IsOwnOffer()) return;
  // _time is still at or below 0 from the finished wait, so after the other offer the next counted
  // frame makes this one due again.
  if (_isButtonShowed) HideButton();
  _isWaiting = false;
}

void ConditionalOlderBooster::OnOfferFinished() {
  // A booster that is still due keeps its place without a new wait.
  if (!IsOwnOffer() && !IsBoosting() && !_isDue) _isWaiting = true;
}

}  // namespace cove
