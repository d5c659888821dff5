#pragma once

#include "engine/pointer/handlers.h"
#include "progression/boosters/ads_abstract.h"
#include "progression/boosters/investor_visit.h"

namespace cove {

class Animator;

/// Sits on the investor in the park. After its wait it glows and offers money or gold, for as long as it takes; a tap
/// on the investor does what its button does.
class AdsInvestor final : public AdsAbstract, public PointerUpHandler, public PointerClickHandler {
 public:
  void OpenAds() override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& /*event*/) override {}

 private:
  void OnFrame() override;
  void AssignObjects() override;
  void InitPopup() override;
  void CallBackOpenViewAds() override;
  void CompleteShowAds() override;

  InvestorVisit _visit;
};

/// Keeps the giant clam open while the investor is on offer.
class pearControl final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnFirstRun() override;
  void SetOpen(bool open) const;

  Handle<Animator> _animator;
  Handle<Object> _fx;
};

}  // namespace cove
