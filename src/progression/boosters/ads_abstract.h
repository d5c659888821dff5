#pragma once

#include <string>

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "state/data/dialog_data.h"
#include "state/kinds.h"
#include "ui/display/sliding_widgets.h"

namespace cove {

class DialogManager;

/// A booster: it waits, is then due, and slides its button in once its own condition holds. The button stays for half
/// the wait, and a tap on it opens the offer dialog. While any offer is open, all other boosters pause.
class AdsAbstract : public Component {
 public:
  virtual void OpenAds();
  /// No booster has anything to do here.
  void InitInvestorAds() {}
  void Describe(Fields& fields) override;

  AdsType adsType = AdsType::NONE;
  DialogType dialogType{};
  /// Seconds of the wait.
  float timeDelay = 0;
  /// How far the button slides to the left.
  float rangeMoveBtn = 0;
  /// A video has been reported since the last offer opened. No offer waits for that.
  bool IsRewardReady = false;

 protected:
  void OnFirstRun() override;
  void OnFrame() override;

  virtual void AssignObjects();
  virtual void RegisterListener();
  virtual void EnableButtonOpenAds() { _button.SlideIn({-rangeMoveBtn, 0}); }
  virtual void DisableButtonOpenAds() { _button.SlideOut(); }
  virtual void InitPopup();
  virtual void CallBackOpenViewAds();
  virtual void CallBackFinishViewAds();
  virtual void FailedShowAds() { CheckTimeConditionShowAds(); }
  virtual void CompleteShowAds() {}
  /// Each booster runs its test on a trigger of its own.
  virtual void CheckConditionShowAds() {}

  void BindButton(std::string_view name);
  /// Begins the whole wait again.
  void CheckTimeConditionShowAds();
  /// Counts this frame against the wait, unless that is stopped or paused; true when it did.
  bool CountWait();
  void BecomeDue();
  bool AwaitsCondition() const { return IsPassCheckTimeShowAds && !IsAdsShowing && !IsPauseCheckForOtherAdsOpen; }
  void ShowOffer();
  void OpenDialog(const std::string& content);
  bool IsOwnOffer() const;

  /// Seconds left of the wait.
  float TimeCheck = 0;
  /// The wait runs.
  bool IsEnableCheckTimeShowAds = false;
  /// The wait is over.
  bool IsPassCheckTimeShowAds = false;
  bool IsPauseCheckForOtherAdsOpen = false;
  /// The button is on the screen.
  bool IsAdsShowing = false;
  Handle<DialogManager> _dialogManager;

 private:
  void WithdrawOffer();
  void WatchForVideo();
  Routine CheckRewardReady();

  OfferButton _button;
  /// Seconds that the button still stays.
  float _timeCloseAds = 0;
  RoutineHandle _readiness;
};

/// A booster with no condition, which is therefore never offered. The offline income is offered by
/// `AdsIncreaseRewardOfflineOrigin`.
class AdsIncreaseRewardOffline final : public AdsAbstract {};

}  // namespace cove
