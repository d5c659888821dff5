#pragma once

#include <vector>

#include "engine/content/asset.h"

namespace cove {

struct RestroomData final : Asset {
  /// The number of levels.
  int LevelMax = 0;
  int MaxToilet = 0;
  /// The next level costs `CostBase` x `Rate` ^ level.
  double CostBase = 0;
  float Rate = 0;
  /// The price of one more toilet, by how many there are.
  std::vector<double> LstPriceToilet;

  void Describe(Fields& fields) override;
};

}  // namespace cove
