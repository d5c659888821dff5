#pragma once

#include "progression/boosters/older/older_booster.h"

namespace cove {

/// Offers the revenue boost for a while. Its button rises from below and shows the countdown, which is stored and
/// goes on while the game is closed.
class AdsIncreaseRevenueOrigin final : public OlderBooster {
 public:
  AdsIncreaseRevenueOrigin();

 private:
  void Begin() override { RestoreBoost(); }
  void OnWaitOver() override { ShowButton(); }
  void OpenAds() override;
  void CompleteShowAds() override;
  void FailedShowAds() override { RestoreBoost(); }
  void OnOfferStarted() override { _isWaiting = false; }
  void OnOfferFinished() override;
  void ShowButton() override;
  void HideButton() override;

  /// Resumes what is left of a stored boost, or else the wait.
  void RestoreBoost();
  Routine RunBoost();
  void ShowAsRunning(bool running) const;
};

}  // namespace cove
