/*
 * Turns pointer events into clicks and a pressed look. The handlers for down, up, enter and exit
 * only set flags, which ApplyToLook reads when the button is placed.
 */
#include "engine/widgets/button.h"

#include "engine/widgets/canvas_group.h"

namespace cove {
namespace {

constexpr float kPressedScale = 0.95F;
constexpr float kPressedDrop = 3;

}  // namespace

bool Button::IsInteractable() const { return _interactable && CanvasGroup::AllowsUseOf(GetObject()); }

void Button::Click() {
  if (!IsInteractable()) return;
  _onClick.Run();
  _clicked.Emit();
}

void Button::ApplyToLook(Placement& placement) const {
  if (_greysOut && !_interactable) placement.greyed = true;
  if (_presses && _held && _underPointer && IsInteractable()) {
    // The pose scales about the origin, so the shift brings the centre back: at x 100, 95 + 5 is
    // 100 again. In y the centre then sinks by 3.
    const Vec2 shift = placement.area.Center() * (1 - kPressedScale) - Vec2(0, kPressedDrop);
    placement.toScreen *= Pose{.position = Vec3(shift, 0), .scale = Vec3(kPressedScale)}.Matrix();
  }
}

void Button::Describe(Fields& fields) {
  fields("interactable", _interactable);
  fields("presses", _presses);
  fields("greysOut", _greysOut);
  fields("onClick", _onClick);
}

void Button::Offer(Operations& operations) {
  operations("Click", [this] { Click(); });
  operations.With<bool>("SetInteractable", [this](bool interactable) { SetInteractable(interactable); });
}

}  // namespace cove
