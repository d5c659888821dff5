#pragma once

#include "progression/boosters/ads_abstract.h"

// Every player has these two boosts all the time, so their boosters only switch them on and are never offered.
namespace cove {

class AdsIncreaseRevenue final : public AdsAbstract {
 private:
  void OnFirstRun() override;
};

class AdsIncreaseSpeed final : public AdsAbstract {
 private:
  void OnFirstRun() override;
};

}  // namespace cove
