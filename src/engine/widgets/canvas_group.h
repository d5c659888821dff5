#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/placement.h"

namespace cove {

/// Fades, disables or lets taps through everything on and below its object.
class CanvasGroup final : public Component, public WidgetEffect {
 public:
  /// False when a group on or above the object is not interactable.
  static bool AllowsUseOf(const Object& object);

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  void SetBlocksTaps(bool blocks) { _blocksTaps = blocks; }

  void Apply(Placement& placement) const override;
  void ApplyToLook(Placement& placement) const override { placement.greyed &= !_keepsColors; }
  void Describe(Fields& fields) override;

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksTaps = true;
  /// It is not greyed with the button that it lies on.
  bool _keepsColors = false;
};

}  // namespace cove
