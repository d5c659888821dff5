#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "ui/offer/dialog_manager.h"

namespace cove {

/// Grants every accepted offer, at once: no advert is ever shown. It also asks the machine for a video until there is
/// one, which decides the offline offer's panel and lets the older boosters come up.
class AdsController final : public Component, public RewardGranter {
 public:
  static inline Handle<AdsController> Instance;

  /// Runs the completion and then sends `FinishViewAds`. A grant cannot fail.
  void OpenReward(Callback onCompleteShowAd, Callback onFailedShowAd) override;
  bool IsRewardReady() const { return _isAdsReady; }

 private:
  void OnCreate() override;
  void OnFrame() override;

  bool _isAdsReady = false;
  float _timeCheckLoad = 0;
};

/// A controller that the shipped scene does not carry: it sends `FinishViewAds` at once and grants a frame later.
class DeferredAdsController : public Component {
 public:
  virtual void OpenReward(Callback onCompleteShowAd, const Callback& onFailedShowAd);
  virtual bool IsRewardReady() const { return _isAdsReady; }

 private:
  void OnFirstRun() override;
  void OnFrame() override;

  bool _isAdsReady = false;
  /// Empty unless a grant is due.
  Callback _onCompleteShowAd;
};

/// Another: it grants a second later and tells nobody.
class AdsSdkController final : public Component {
 public:
  void OpenReward(Callback onCompleteShowAd);
};

/// Has no behaviour.
class EmptyAdsController final : public Component {};

}  // namespace cove
