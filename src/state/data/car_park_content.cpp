/*
 * Reads the car park's income, places, levels and prices from content. The checks after the fields
 * compare the lists with each other, and they build on one another in order.
 */
#include "state/data/car_park_content.h"

#include <algorithm>

namespace cove {

void CarParkContent::Describe(Fields& fields) {
  fields.Required("baseIncome", AtLeast(0.0, baseIncome));
  fields.Required("defaultSlot", AtLeast(0, defaultSlot));
  fields.Required("amountSlotUpgrade", AtLeast(0, amountSlotUpgrade));
  fields.Required("maxSpacingOnGround", AtLeast(0, maxSpacingOnGround));
  fields.Required("lstCarEntranceDataUpgrade", lstCarEntranceDataUpgrade);
  fields.Required("lstPriceCarEntranceDataUpgrade", lstPriceCarEntranceDataUpgrade);
  fields.Required("securityCameraPrice", AtLeast(0.0, securityCameraPrice));
  fields.Required("guardCameraPrice", AtLeast(0.0, guardCameraPrice));
  fields.Required("lstCameraZoomData", lstCameraZoomData);

  // The emptiness test must stay first, since the minimum of an empty list is undefined and
  // `size() - 1` in the next check would wrap round to a huge number.
  fields.Expect(!lstCarEntranceDataUpgrade.empty() && std::ranges::min(lstCarEntranceDataUpgrade) > 0,
                "cars must come at every level");
  // Four levels need at least three prices. A single level still needs one, because of the lower
  // bound of 1.
  fields.Expect(lstPriceCarEntranceDataUpgrade.size() >= std::max<std::size_t>(lstCarEntranceDataUpgrade.size() - 1, 1),
                "each further level needs a price");
  fields.Expect(!lstCameraZoomData.empty(), "the camera needs a target");
}

}  // namespace cove
