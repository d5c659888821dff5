/*
 * Reads the restroom's levels, toilets and prices, and requires enough levels and toilets for the
 * state in which a new one starts.
 */
#include "state/data/restroom_data.h"

#include "state/data/table.h"

namespace cove {

void RestroomData::Describe(Fields& fields) {
  fields.Required("LevelMax", LevelMax);
  fields.Required("MaxToilet", MaxToilet);
  fields.Required("CostBase", AtLeast(0.0, CostBase));
  fields.Required("Rate", AtLeast(0.0F, Rate));
  fields.Required("LstPriceToilet", AtLeast(0.0, LstPriceToilet));

  fields.Expect(LevelMax >= 2 && MaxToilet >= 1, "a new restroom stands at its second level and has a toilet");
  // With a `MaxToilet` of 6, five prices are refused and seven pass.
  fields.Expect(RowCount(LstPriceToilet) >= MaxToilet, "each toilet needs a price");
}

}  // namespace cove
