#pragma once

#include "progression/boosters/ads_abstract.h"

namespace cove {

/// Offers a shipload of VIP guests while the attractions' queues are short.
class AdsCallShip final : public AdsAbstract {
 private:
  void AssignObjects() override;
  void RegisterListener() override;
  void CheckConditionShowAds() override;
  void CompleteShowAds() override;
};

}  // namespace cove
