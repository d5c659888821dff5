/*
 * Offers free check-in when a CheckAdsFreeCheckIn message arrives while the booster is due and the
 * booths' lines are long. Accepting starts a countdown tied to Common::IsBoostFreeCheckIn, which
 * also switches the effect of FreeCheckInFx, and the next wait begins only when that countdown has
 * ended.
 */
#include "progression/boosters/ads_free_checkin.h"

#include "engine/core/message_bus.h"
#include "progression/boosters/offer_rules.h"
#include "state/common.h"
#include "state/const_string.h"
#include "state/data/ads_booster_data.h"

namespace cove {

void AdsFreeCheckin::Describe(Fields& fields) {
  AdsAbstract::Describe(fields);
  fields("rangeMoveCountDown", rangeMoveCountDown);
}

void AdsFreeCheckin::AssignObjects() {
  AdsAbstract::AssignObjects();
  BindButton("NotificationFreeCheckinBtn");
  _countdown.Bind("CountDownFreeCheckIn", rangeMoveCountDown, 0);
}

void AdsFreeCheckin::RegisterListener() {
  AdsAbstract::RegisterListener();
  Bus().Listen(ConstString::CheckAdsFreeCheckIn, this, &AdsFreeCheckin::CheckConditionShowAds, Takes::NextFrame);
}

void AdsFreeCheckin::CheckConditionShowAds() {
  if (AwaitsCondition() && AreBoothLinesLong()) ShowOffer();
}

void AdsFreeCheckin::CompleteShowAds() {
  CountView(AdsType::FREE_CHECKIN);
  _boost = StartRoutine(this, RunBoost());
}

Routine AdsFreeCheckin::RunBoost() {
  co_await _countdown.Run(&Common::IsBoostFreeCheckIn, BoosterData().timeFreeCheckIn);
  CheckTimeConditionShowAds();
}

void AdsFreeCheckin::CallBackFinishViewAds() {
  // During a boost the end of another offer only lifts the pause. The base handler would also set
  // the wait running, and with its time used up the booster would become due while check-in is
  // still free.
  if (_boost.IsRunning()) {
    IsPauseCheckForOtherAdsOpen = false;
  } else {
    AdsAbstract::CallBackFinishViewAds();
  }
}

void FreeCheckInFx::OnFirstRun() {
  Common::IsBoostFreeCheckIn.Subscribe(this, [this](bool isFree) { _fx->SetActive(isFree); });
}

}  // namespace cove
