/*
 * Keeps a number between two limits and shows it through the handle's anchors and the bar's fill.
 * Presses and drags become a share of the track's width, then a value. SetValue announces it only
 * if clamping and rounding leave a different number.
 */
#include "engine/widgets/slider.h"

#include <cmath>

#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"

namespace cove {

void Slider::SetValue(float value) {
  const float before = _value;
  SetValueSilently(value);
  if (_value != before) _changed.Emit(_value);
}

void Slider::SetValueSilently(float value) {
  _value = std::clamp(_wholeNumbers ? std::round(value) : value, _min, _max);
  const float share = (_value - _min) / (_max - _min);
  if (_handle) _handle->SetAnchors({share, 0.5F}, {share, 0.5F});
  if (_bar) _bar->SetFill(share);
}

bool Slider::IsInteractable() const { return _interactable && CanvasGroup::AllowsUseOf(GetObject()); }

void Slider::OnDrag(const PointerEvent& event) {
  // A still pointer leaves the value alone, even if it was set from elsewhere meanwhile.
  if (event.delta != Vec2(0)) Follow(event.position);
}

void Slider::Follow(Vec2 pixel) {
  // The handle is anchored in its parent, so measuring against that same box brings it under the
  // pointer.
  const Object* track = _handle ? _handle->GetObject().Parent() : nullptr;
  const Placement placement = PlacementOf(track != nullptr ? *track : GetObject());
  const std::optional<Vec2> point = placement.FromScreen(pixel);
  if (!IsInteractable() || !point || placement.area.Size().x <= 0) return;
  // With limits 0 and 10, a point 50 along a track of 200 gives 2.5. Points off the track give
  // values beyond the limits, which the setter clamps.
  SetValue(glm::mix(_min, _max, (point->x - placement.area.min.x) / placement.area.Size().x));
}

void Slider::Describe(Fields& fields) {
  fields("min", _min);
  fields("max", _max);
  fields("value", _value);
  fields("wholeNumbers", _wholeNumbers);
  fields("interactable", _interactable);
  fields("handle", _handle);
  fields("bar", _bar);
  fields.Expect(_min < _max, "a slider's min must be below its max");
}

}  // namespace cove
