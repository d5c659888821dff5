/*
 * Decides when three older boosters come up and what their rewards do. Begin ties a trigger to
 * CheckConditionShowAds and starts the wait; once that is over and ConditionHolds, the base class
 * shows the button, opens the dialog and calls CompleteShowAds. The ship's reward is done at once,
 * so its wait restarts there. The timed boosters run a boost flag with a countdown, and RunBoost
 * restarts the wait only when that ends.
 */
#include "progression/boosters/older/conditional_boosters.h"

#include "engine/core/message_bus.h"
#include "progression/boosters/offer_rules.h"
#include "state/common.h"
#include "state/const_string.h"
#include "state/data/ads_booster_data.h"

namespace cove {

namespace {

constexpr float kTimedBoosterStartDelay = 1;

}  // namespace

AdsCallShipOrigin::AdsCallShipOrigin()
    : ConditionalOlderBooster({AdsType::CALL_SHIP, "NotificationCallShip", "timeDelayCalculatorShipAds"},
                              DialogType::CALL_SHIP) {}

void AdsCallShipOrigin::Begin() {
  CountQueuedGuests(this, [this] { CheckConditionShowAds(); });
  _isWaiting = true;
}

bool AdsCallShipOrigin::ConditionHolds() const { return HasRoomForShip(); }

void AdsCallShipOrigin::CompleteShowAds() {
  CallShip();
  RestartWait();
  CountView(AdsType::CALL_SHIP);
  GlideToShipLanding();
}

void TimedOlderBooster::Describe(Fields& fields) {
  ConditionalOlderBooster::Describe(fields);
  fields("rangeMoveCountDown", _rangeMoveCountDown);
}

void TimedOlderBooster::BeginWith(std::string_view trigger, std::string_view countdownPanel) {
  // Triggers may come during the wait; CheckConditionShowAds ignores them until the booster is
  // due.
  Bus().Listen(trigger, this, [this] { CheckConditionShowAds(); }, Takes::NextFrame);
  _countdown.Bind(countdownPanel, _rangeMoveCountDown, -_rangeMoveCountDown);
  // Until this second has passed, OnFrame returns early and _time stays full.
  After(this, Seconds(kTimedBoosterStartDelay), [this] { _isWaiting = true; });
}

// OpenAds has already stopped the wait, so a whole _timeDelay follows the boost instead of
// overlapping it.
Routine TimedOlderBooster::RunBoost(Reactive<bool>* boost, int seconds) {
  co_await _countdown.Run(boost, seconds);
  RestartWait();
}

AdsFreeCheckinOrigin::AdsFreeCheckinOrigin()
    : TimedOlderBooster({AdsType::FREE_CHECKIN, "NotificationFreeCheckinBtn", "timeDelay"}, DialogType::FREE_CHECKIN) {}

void AdsFreeCheckinOrigin::Begin() { BeginWith(ConstString::CheckAdsFreeCheckIn, "CountDownFreeCheckIn"); }

bool AdsFreeCheckinOrigin::ConditionHolds() const { return AreBoothLinesLong(); }

bool AdsFreeCheckinOrigin::IsBoosting() const { return Common::IsBoostFreeCheckIn.Get(); }

void AdsFreeCheckinOrigin::CompleteShowAds() {
  if (!IsOwnOffer()) return;
  CountView(AdsType::FREE_CHECKIN);
  StartRoutine(this, RunBoost(&Common::IsBoostFreeCheckIn, BoosterData().timeFreeCheckIn));
}

AdsIncreaseSpeedGameOrigin::AdsIncreaseSpeedGameOrigin()
    : TimedOlderBooster(
          {AdsType::INCREASE_SPEED_GAME, "NotificationX2SpeedBtn", "timeDelayCalculatorIncreaseSpeedGameAds"},
          DialogType::INCREASE_SPEED_GAME) {}

void AdsIncreaseSpeedGameOrigin::Begin() { BeginWith(ConstString::GuestInQueueEvent, "CountDownIncreaseSpeed"); }

bool AdsIncreaseSpeedGameOrigin::ConditionHolds() const {
  // The share must be above the limit: with a limit of 50, exactly 50 is not enough.
  return AttractionQueuesPercent() > static_cast<float>(BoosterData().percentIncreaseSpeedGame);
}

// AdsIncreaseSpeed switches on this same flag; while it is set, the button does not come up.
bool AdsIncreaseSpeedGameOrigin::IsBoosting() const { return Common::IsBoostSpeedGameInPark.Get(); }

void AdsIncreaseSpeedGameOrigin::CompleteShowAds() {
  CountView(AdsType::INCREASE_SPEED_GAME);
  StartRoutine(this, RunBoost(&Common::IsBoostSpeedGameInPark, BoosterData().timeSpeedGameInPark));
}

}  // namespace cove
