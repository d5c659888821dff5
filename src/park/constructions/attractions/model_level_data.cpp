/*
 * Reads the table of models by level and checks it as it is read, so that the choice of a model
 * can rely on its order.
 */
#include "park/constructions/attractions/model_level_data.h"

#include <algorithm>

#include "engine/scene/prefab.h"

namespace cove {

void ModelLevelData::Describe(Fields& fields) {
  fields.Required("level", level);
  fields.Required("url", url);
  fields.Expect(static_cast<bool>(Prefab::Named(url)), "there is no template named \"" + url + "\"");
}

void ModelLevelDataAsset::Describe(Fields& fields) {
  fields.Required("modelLevelDatas", ModelLevelDatas);
  fields.Expect(!ModelLevelDatas.empty() && ModelLevelDatas.front().level == 0, "the first model must have level 0");
  // Finds the first neighbours that do not rise, equal ones included: 0, 5, 5 is refused. A
  // repeated level would make LoadModelLevel start two swaps.
  const auto outOfOrder = std::ranges::adjacent_find(ModelLevelDatas, std::greater_equal{}, &ModelLevelData::level);
  fields.Expect(outOfOrder == ModelLevelDatas.end(), "the models' levels must rise");
}

}  // namespace cove
