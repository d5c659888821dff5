#pragma once

#include "engine/core/message_bus.h"
#include "engine/pointer/handlers.h"
#include "progression/boosters/investor_visit.h"
#include "progression/boosters/older/older_booster.h"

namespace cove {

/// Unlike the other older boosters, the investors pause for `OpenViewAdsPopup`, and send it with their kind.
class OlderInvestor : public OlderBooster, public PointerUpHandler, public PointerClickHandler {
 public:
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& /*event*/) override {}

 protected:
  struct Manner {
    std::string_view waitField;
    int goldInTen;
    /// Between the row's content and the gift.
    std::string_view separator;
    InvestorVisit::MoneyTextMaker showMoneyText;
  };
  explicit OlderInvestor(const Manner& manner);

  virtual void OnOfferOpened(const Message& message) = 0;
  void OnWaitOver() override;

  InvestorVisit _visit;

 private:
  void Begin() override;
  void OpenAds() override;
  void CompleteShowAds() override;

  Manner _manner;
};

/// Its wait runs with or without a video, and its button comes back after another offer.
class AdsInvestorOrigin final : public OlderInvestor {
 public:
  AdsInvestorOrigin();

 private:
  void OnFrame() override;
  void OnOfferOpened(const Message& message) override;
  void OnOfferFinished() override;
  void HideButton() override;

  bool _isPauseCheckForOtherAds = false;
};

/// The oldest investor.
class InvestorRewardOrigin final : public OlderInvestor {
 public:
  InvestorRewardOrigin();

 private:
  void OnOfferOpened(const Message& message) override;
  void OnOfferFinished() override { _isWaiting = true; }
};

}  // namespace cove
