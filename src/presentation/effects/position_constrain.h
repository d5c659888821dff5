#pragma once

#include "engine/scene/component.h"

namespace cove {

/// Ties its object to another through the `PositionConstraint` beside it; without one it does nothing.
class PositionConstrain final : public Component {
 public:
  void SetSource(Object& source, Vec3 offset) const;
  /// Lets go of the oldest source.
  void RemoveTargetPositionConstraint() const;
};

}  // namespace cove
