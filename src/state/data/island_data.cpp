#include "state/data/island_data.h"

namespace cove {

void IslandItem::Describe(Fields& fields) {
  fields("icon", icon);
  fields.Required("title", title);
  fields.Required("content", content);
  fields.Required("multiplier", multiplier);
  fields.Required("price", price);
  fields.Required("lstGameInParkAvailable", lstGameInParkAvailable);
}

void IslandData::Describe(Fields& fields) {
  fields.Required("lstIslandData", lstIslandData);

  fields.Expect(!lstIslandData.empty(), "there must be an island");
}

}  // namespace cove
