/*
 * Ties the booster component types to the string keys under which the registry knows them. A key
 * is written out apart from its class name, so renaming a class leaves its key as it was, while
 * changing a key affects whatever looks the component up by it. The call keeps no state of its
 * own.
 */
#include "progression/boosters/register_boosters.h"

#include "engine/content/registry.h"
#include "progression/boosters/ads_call_ship.h"
#include "progression/boosters/ads_controller.h"
#include "progression/boosters/ads_free_checkin.h"
#include "progression/boosters/ads_increase_reward_offline_origin.h"
#include "progression/boosters/ads_investor.h"
#include "progression/boosters/older/ads_increase_revenue_origin.h"
#include "progression/boosters/older/conditional_boosters.h"
#include "progression/boosters/older/older_investors.h"
#include "progression/boosters/permanent_boosts.h"

namespace cove {

void RegisterBoosters(Registry& registry) {
  registry.Add<AdsController>("AdsController");
  registry.Add<AdsCallShip>("AdsCallShip");
  registry.Add<AdsFreeCheckin>("AdsFreeCheckin");
  registry.Add<FreeCheckInFx>("FreeCheckInFx");
  registry.Add<AdsInvestor>("AdsInvestor");
  registry.Add<pearControl>("pearControl");
  registry.Add<AdsIncreaseRevenue>("AdsIncreaseRevenue");
  registry.Add<AdsIncreaseSpeed>("AdsIncreaseSpeed");
  registry.Add<AdsIncreaseRewardOfflineOrigin>("AdsIncreaseRewardOfflineOrigin");

  // The shipped scene carries none of these.
  registry.Add<AdsIncreaseRewardOffline>("AdsIncreaseRewardOffline");
  registry.Add<DeferredAdsController>("DeferredAdsController");
  registry.Add<AdsSdkController>("AdsSdkController");
  registry.Add<EmptyAdsController>("EmptyAdsController");
  // The Origin keys differ from those of the live boosters, so both generations can be registered
  // together.
  registry.Add<AdsCallShipOrigin>("AdsCallShipOrigin");
  registry.Add<AdsFreeCheckinOrigin>("AdsFreeCheckinOrigin");
  registry.Add<AdsIncreaseRevenueOrigin>("AdsIncreaseRevenueOrigin");
  // Reads and drives the same speed flag that AdsIncreaseSpeed sets.
  registry.Add<AdsIncreaseSpeedGameOrigin>("AdsIncreaseSpeedGameOrigin");
  registry.Add<AdsInvestorOrigin>("AdsInvestorOrigin");
  registry.Add<InvestorRewardOrigin>("InvestorRewardOrigin");
}

}  // namespace cove
