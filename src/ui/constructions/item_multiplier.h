#pragma once

#include "engine/scene/component.h"

namespace cove {

struct GameInParkData;

/// One row in the list of an attraction's developments.
class ItemMultiplier final : public Component {
 public:
  void InitData(const GameInParkData& data) const;
  void Describe(Fields& fields) override { fields.Required("index", index); }

  /// Which development, from 0; negative for the row of the first level.
  int index = 0;
};

}  // namespace cove
