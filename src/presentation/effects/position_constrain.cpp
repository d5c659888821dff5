#include "presentation/effects/position_constrain.h"

#include "engine/motion/position_constraint.h"

namespace cove {

void PositionConstrain::SetSource(Object& source, Vec3 offset) const {
  auto* constraint = Get<PositionConstraint>();
  if (constraint == nullptr) return;
  constraint->offset = offset;
  constraint->AddSource(source);
  constraint->SetEnabled(true);
}

void PositionConstrain::RemoveTargetPositionConstraint() const {
  auto* constraint = Get<PositionConstraint>();
  if (constraint == nullptr) return;
  constraint->RemoveSource(0);
  // Every guest carries one, and an idle one should cost nothing in a frame.
  if (constraint->SourceCount() == 0) constraint->SetEnabled(false);
}

}  // namespace cove
