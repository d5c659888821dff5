#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "state/data/dialog_data.h"

namespace cove {

class ParticleSystem;

/// Whoever grants an offer that the player has accepted.
class RewardGranter {
 public:
  virtual void OpenReward(Callback onCompleteShowAd, Callback onFailedShowAd) = 0;

 protected:
  ~RewardGranter() = default;
};

/// The dialog in which boosters and the offline income are offered, with one panel for each `DialogType`. Its users
/// find it by type.
class DialogManager final : public Component {
 public:
  /// Exactly one of the callbacks runs, once: the first on accepting, the second on declining or `CloseAllPopup`.
  void InitDialog(DialogType dialogType, const std::string& content, Callback onComplete, Callback onFailed);
  void HandlerBtnYesDialog();
  void HandlerBtnNoDialog();
  /// Empties the present panel's reward when asked about the investor's money.
  void SetContentDialog(DialogType dialogType) const;
  /// Lets money or gold rain over the screen, for whoever pays it out.
  void ShowerReward(bool isMoney) const;

  /// Still set while an accepted reward is being granted.
  bool isShow = false;
  Handle<ParticleSystem> particleMoney;
  Handle<ParticleSystem> particleGold;

 private:
  void OnFirstRun() override;

  void InitDialogFollowType(DialogType dialogType, const std::string& content);
  /// False when the offer has been answered already.
  bool TakeAnswer();
  void Hide();

  Handle<Object> _dialog;
  Handle<Object> _dialogChild;
  Callback _onComplete;
  Callback _onFailed;
  bool _awaitsAnswer = false;
};

}  // namespace cove
