#pragma once

#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "state/data/dialog_data.h"
#include "state/kinds.h"
#include "ui/display/sliding_widgets.h"

namespace cove {

class AdsController;

/// The older generation of boosters, of which a scene may carry one in place of its live counterpart. Their wait runs
/// only once a video has been reported, and they note the open offer in `ConstString::AdsType`.
class OlderBooster : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  struct Kind {
    AdsType adsType;
    std::string_view button;
    /// The editor's name for the length of the wait.
    std::string_view waitField;
  };
  explicit OlderBooster(const Kind& kind) : _kind(kind) {}

  void OnFirstRun() override;
  void OnFrame() override;

  /// The last step of the start-up.
  virtual void Begin() { _isWaiting = true; }
  virtual void OnWaitOver() = 0;
  virtual void OpenAds() = 0;
  virtual void CompleteShowAds() = 0;
  virtual void FailedShowAds() { RestartWait(); }
  /// On `StartViewAds` and `FinishViewAds`.
  virtual void OnOfferStarted() {}
  virtual void OnOfferFinished() = 0;

  bool MayBeOffered() const;
  void RestartWait();
  virtual void ShowButton();
  virtual void HideButton();
  /// With the content of that type's row; without a row the offer counts as declined.
  void OpenDialog(DialogType dialogType);
  void OpenDialog(DialogType dialogType, const std::string& content);
  bool IsOwnOffer() const;

  float _timeDelay = 0;
  float _rangeMove = 0;
  /// Seconds left of the wait.
  float _time = 0;
  bool _isWaiting = false;
  bool _isButtonShowed = false;
  OfferButton _button;
  Handle<Object> _buttonObject;

 private:
  Kind _kind;
  Handle<AdsController> _adsController;
};

/// One that is due after its wait, comes up when a condition holds, and withdraws after half the wait.
class ConditionalOlderBooster : public OlderBooster {
 protected:
  ConditionalOlderBooster(const Kind& kind, DialogType dialogType) : OlderBooster(kind), _dialogType(dialogType) {}

  virtual bool ConditionHolds() const = 0;
  virtual bool IsBoosting() const { return false; }
  void CheckConditionShowAds();

  void OnWaitOver() override { _isDue = true; }
  void OpenAds() override;
  void FailedShowAds() override;
  void OnOfferStarted() override;
  void OnOfferFinished() override;
  void HideButton() override;

  bool _isDue = false;

 private:
  Routine WithdrawUntapped();

  DialogType _dialogType;
  RoutineHandle _autoClose;
};

}  // namespace cove
