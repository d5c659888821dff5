#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/scene/prefab.h"

namespace cove {

/// Describes one pool: `{ name = "moneyText", prefab = "effects/money_text", size = 8 }`.
struct PoolInfo {
  std::string name;
  Prefab prefab;
  /// How many objects are made in advance.
  int size = 0;
  /// It never makes more than `size`.
  bool fixed = false;
  /// Its group's random draw passes it over.
  bool locked = false;

  void Describe(Fields& fields);
};

/// A named group of pools, from which a random one can be drawn.
struct PoolInfoDataList final : Asset {
  std::string name;
  std::vector<PoolInfo> PoolInfos;

  void Describe(Fields& fields) override;
};

}  // namespace cove
