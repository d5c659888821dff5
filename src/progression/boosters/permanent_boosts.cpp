/*
 * Sets two shared flags in Common once, at first run; a scene without the speed button is
 * accepted.
 */
#include "progression/boosters/permanent_boosts.h"

#include "engine/scene/world.h"
#include "state/common.h"

namespace cove {

void AdsIncreaseRevenue::OnFirstRun() { Common::IsBoostRevenue = true; }

void AdsIncreaseSpeed::OnFirstRun() {
  if (Object* button = TheWorld().Find("NotificationX2SpeedBtn")) button->SetActive(false);
  Common::IsBoostSpeedGameInPark.Set(true);
}

}  // namespace cove
