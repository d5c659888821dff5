#pragma once

#include "progression/boosters/ads_abstract.h"

namespace cove {

/// Offers check-in without a countdown, for a while, when the booths' lines are long.
class AdsFreeCheckin final : public AdsAbstract {
 public:
  void Describe(Fields& fields) override;

  /// How far the countdown panel slides to the right.
  float rangeMoveCountDown = 0;

 private:
  void AssignObjects() override;
  void RegisterListener() override;
  void CheckConditionShowAds() override;
  void CompleteShowAds() override;
  void CallBackFinishViewAds() override;

  Routine RunBoost();

  CountdownPanel _countdown;
  RoutineHandle _boost;
};

/// Shows an effect while check-in is free.
class FreeCheckInFx final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Required("fx", _fx); }

 private:
  void OnFirstRun() override;

  Handle<Object> _fx;
};

}  // namespace cove
