#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"

namespace cove {

struct ModelLevelData {
  /// The ticket-price level from which it is shown.
  int level = 0;
  /// The template's path below `prefabs/`.
  std::string url;

  void Describe(Fields& fields);
};

/// An attraction's models, by rising level from 0.
struct ModelLevelDataAsset final : Asset {
  std::vector<ModelLevelData> ModelLevelDatas;

  void Describe(Fields& fields) override;
};

}  // namespace cove
