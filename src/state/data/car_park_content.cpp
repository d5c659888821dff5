#include "state/data/car_park_content.h"

#include <algorithm>

namespace cove {

void CarParkContent::Describe(Fields& fields) {
  fields.Required("baseIncome", baseIncome);
  fields.Required("defaultSlot", defaultSlot);
  fields.Required("amountSlotUpgrade", amountSlotUpgrade);
  fields.Required("maxSpacingOnGround", maxSpacingOnGround);
  fields.Required("lstCarEntranceDataUpgrade", lstCarEntranceDataUpgrade);
  fields.Required("lstPriceCarEntranceDataUpgrade", lstPriceCarEntranceDataUpgrade);
  fields.Required("securityCameraPrice", securityCameraPrice);
  fields.Required("guardCameraPrice", guardCameraPrice);
  fields.Required("lstCameraZoomData", lstCameraZoomData);

  fields.Expect(!lstCarEntranceDataUpgrade.empty() && std::ranges::min(lstCarEntranceDataUpgrade) > 0,
                "cars must come at every level");
  fields.Expect(lstPriceCarEntranceDataUpgrade.size() >= std::max<std::size_t>(lstCarEntranceDataUpgrade.size() - 1, 1),
                "each further level needs a price");
  fields.Expect(!lstCameraZoomData.empty(), "the camera needs a target");
}

}  // namespace cove
