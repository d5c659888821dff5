#pragma once

#include "engine/machine/input.h"
#include "engine/scene/component.h"
#include "engine/widgets/placement.h"

namespace cove {

/// What lies below its object is neither drawn nor tapped outside the object's rectangle.
class Mask final : public Component, public WidgetEffect {
 public:
  void ApplyToChildren(Placement& placement) const override { placement.ClipToArea(); }
};

/// What lies below its object reaches beyond every mask above it, and beyond the canvas's column in a wide window.
class Unmask final : public Component, public WidgetEffect {
 public:
  void ApplyToChildren(Placement& placement) const override { placement.clip = {Vec2(0), Input().ScreenSize()}; }
};

}  // namespace cove
