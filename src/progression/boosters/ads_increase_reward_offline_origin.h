#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace cove {

class AdsController;
class DialogManager;

/// Pays a share of what the park earned while the player was away: in the offer dialog at every start and after a
/// long absence, where accepting multiplies it, and silently after a short one.
class AdsIncreaseRewardOfflineOrigin final : public Component {
 public:
  void Describe(Fields& fields) override { fields("waitTime", waitTime); }

  /// The minutes from which an absence is long.
  float waitTime = 0;

 private:
  void OnFirstRun() override;
  void OnFrame() override;
  void OnPause(bool paused) override;

  void AssignObjects();
  Routine CheckRewardReady();
  void CheckStateOpenAdsOffline();
  void StartCheckIncreaseRevenueOfflineAds();
  Routine IeCheckAdsOffline();
  void InitPopup(bool isWithoutAds);
  void CompleteShowAds();
  void FailedShowAds();
  void Settle(double money);

  Handle<DialogManager> _dialogManager;
  Handle<AdsController> _adsController;
  RoutineHandle _offerRoutine;
  double _rewardOffline = 0;
  /// The offer is open, or next in line for the dialog.
  bool _isPopupShowed = false;
  /// The tutorial has not yet called off an offer.
  bool _flagCheckTutorial = true;
  bool _isInternetOff = false;
  /// The waits for a video have used up their seconds.
  bool _isDownloadFailed = false;
  int _timeWaitDownloadAds = 0;
};

}  // namespace cove
