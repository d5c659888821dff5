#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/placement.h"

namespace cove {

/// What lies below its object is neither drawn nor tapped outside the object's rectangle.
class Mask final : public Component, public WidgetEffect {
 public:
  void ApplyToChildren(Placement& placement) const override { placement.ClipToArea(); }
};

}  // namespace cove
