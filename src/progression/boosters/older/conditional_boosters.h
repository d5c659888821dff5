#pragma once

#include "progression/boosters/older/older_booster.h"

namespace cove {

/// The older ship, whose every landing the camera goes to see.
class AdsCallShipOrigin final : public ConditionalOlderBooster {
 public:
  AdsCallShipOrigin();

 private:
  void Begin() override;
  bool ConditionHolds() const override;
  void CompleteShowAds() override;
};

/// One whose reward is a boost that runs for a while, with a countdown panel. The wait rests meanwhile.
class TimedOlderBooster : public ConditionalOlderBooster {
 public:
  void Describe(Fields& fields) override;

 protected:
  using ConditionalOlderBooster::ConditionalOlderBooster;

  /// `trigger` is the message on which the condition is tested.
  void BeginWith(std::string_view trigger, std::string_view countdownPanel);
  Routine RunBoost(Reactive<bool>* boost, int seconds);

 private:
  float _rangeMoveCountDown = 0;
  CountdownPanel _countdown;
};

class AdsFreeCheckinOrigin final : public TimedOlderBooster {
 public:
  AdsFreeCheckinOrigin();

 private:
  void Begin() override;
  bool ConditionHolds() const override;
  bool IsBoosting() const override;
  void CompleteShowAds() override;
};

/// Offers faster rides, for a while, when the attractions' queues are long.
class AdsIncreaseSpeedGameOrigin final : public TimedOlderBooster {
 public:
  AdsIncreaseSpeedGameOrigin();

 private:
  void Begin() override;
  bool ConditionHolds() const override;
  bool IsBoosting() const override;
  void CompleteShowAds() override;
};

}  // namespace cove
