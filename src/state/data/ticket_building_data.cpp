/*
 * Reads the ticket booths and the entrance they belong to. The entrance states how many booths can
 * be built, and its list of booths must be long enough for that number.
 */
#include "state/data/ticket_building_data.h"

#include "state/data/table.h"

namespace cove {

void TicketBuildingData::Describe(Fields& fields) {
  fields.Required("CostBase", AtLeast(0.0F, CostBase));
  fields.Required("Rate", AtLeast(0.0F, Rate));
  fields("UpgradeContent", UpgradeContent);
  fields.Required("MaxLevel", MaxLevel);
  fields.Required("BaseTime", BaseTime);
  fields.Required("PriceBuild", AtLeast(0.0, PriceBuild));

  // Both are plain `Required` fields above, so this is where 0 and negative values are refused.
  fields.Expect(MaxLevel >= 1 && BaseTime >= 1, "a booth needs a level and a speed");
}

void ListTicketBuildingData::Describe(Fields& fields) {
  fields.Required("maxLineTicketEntrance", maxLineTicketEntrance);
  fields.Required("incomeBase", AtLeast(0.0, incomeBase));
  fields.Required("maxQueue", AtLeast(0, maxQueue));
  fields.Required("lstTicketBuilding", lstTicketBuilding);
  fields.Required("lstCameraZoomData", lstCameraZoomData);

  // A maximum of 3 needs three entries or more; spare entries are allowed. As the maximum is at
  // least 1, an empty list fails too.
  fields.Expect(maxLineTicketEntrance >= 1 && maxLineTicketEntrance <= RowCount(lstTicketBuilding),
                "each booth that can be built needs an entry");
  fields.Expect(!lstCameraZoomData.empty(), "the camera needs a target");
}

}  // namespace cove
