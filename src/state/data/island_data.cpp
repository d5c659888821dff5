/*
 * Reads the islands in buying order. The list must hold at least one, because
 * `CalculatorMultiplierIsland` looks islands up through `NearestRow`, which needs a table with a
 * row.
 */
#include "state/data/island_data.h"

namespace cove {

void IslandItem::Describe(Fields& fields) {
  fields("icon", icon);
  fields.Required("title", title);
  fields.Required("content", content);
  fields.Required("multiplier", AtLeast(0, multiplier));
  fields.Required("price", AtLeast(0.0, price));
  fields.Required("lstGameInParkAvailable", lstGameInParkAvailable);
}

void IslandData::Describe(Fields& fields) {
  fields.Required("lstIslandData", lstIslandData);

  fields.Expect(!lstIslandData.empty(), "there must be an island");
}

}  // namespace cove
