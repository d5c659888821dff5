/*
 * Turns drags, wheel steps and requests to reveal a widget into one offset along the list's axis,
 * and shifts the child by it. During a drag the events move the offset and measure a velocity;
 * afterwards OnFrame lets the overshoot spring back and the velocity glide out. The stored offset
 * can exceed the range once the content shrinks, so code that reads it limits it again.
 */
#include "engine/widgets/scroll_list.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/clock.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/rect.h"

namespace cove {
namespace {

constexpr float kWheelStep = 90;
/// The share of a pull beyond an end that the content follows.
constexpr float kGive = 0.35F;
// Rates of decay, for each second.
constexpr float kFriction = 3;
constexpr float kSpring = 14;
constexpr float kVelocityMemory = 25;

constexpr float kSlowestGlide = 10;
constexpr float kRevealMargin = 12;
constexpr float kThumbWidth = 6;
constexpr float kThumbMargin = 4;

// The share left after this frame. Being exponential, it adds up to the same over a second at any
// frame rate: kFriction leaves about 5%.
float Decay(float rate) { return std::exp(-rate * Time().RealDelta()); }

}  // namespace

void ScrollList::Reveal(const Object& widget) {
  for (const Object* above = widget.Parent(); above != nullptr; above = above->Parent()) {
    // The walk goes on past the first list found, so nested lists each scroll.
    if (auto* list = above->Get<ScrollList>()) list->Show(widget);
  }
}

void ScrollList::Show(const Object& widget) {
  const Placement own = PlacementOf(GetObject());
  const Box pixels = PlacementOf(widget).ScreenBounds();
  const std::optional<Vec2> min = own.FromScreen(pixels.min);
  const std::optional<Vec2> max = own.FromScreen(pixels.max);
  if (!min || !max) return;
  // A widget reaching 20 above the top of a vertical list makes over.y 32 with the margin, so the
  // offset falls by 32.
  const Vec2 under = glm::max(own.area.min + kRevealMargin - *min, 0.0F);
  const Vec2 over = glm::max(*max - own.area.max + kRevealMargin, 0.0F);
  ScrollTo(Offset() + glm::dot(under - over, Direction()));
}

float ScrollList::RangeWithin(const Box& area) const {
  const Rect* content = GetObject().ChildCount() > 0 ? GetObject().Child(0).Get<Rect>() : nullptr;
  if (content == nullptr) return 0;
  return std::max((content->SizeWithin(area.Size()) - area.Size())[Axis()], 0.0F);
}

float ScrollList::Range() const { return RangeWithin(PlacementOf(GetObject()).area); }

float ScrollList::Offset() const { return std::min(_offset, Range()); }

void ScrollList::ScrollTo(float offset) {
  _offset = std::clamp(offset, 0.0F, Range());
  _overshoot = 0;
  _velocity = 0;
}

void ScrollList::OnBeginDrag(const PointerEvent& /*event*/) {
  _dragging = true;
  // Drops any excess over the range, which the drag would otherwise have to use up before the
  // content moved.
  _offset = Offset();
  _velocity = 0;
}

void ScrollList::OnDrag(const PointerEvent& event) {
  const Placement placement = PlacementOf(GetObject());
  if (placement.Density() <= 0 || Time().RealDelta() <= 0) return;
  const float step = glm::dot(event.delta, Direction()) / placement.Density();
  // With a range of 100, an offset of 95 and a step of 20, pulled is 115: the offset stops at 100
  // and 15 becomes overshoot, which a pull back uses up first.
  const float pulled = _offset + _overshoot + step;
  _offset = std::clamp(pulled, 0.0F, RangeWithin(placement.area));
  _overshoot = pulled - _offset;
  // Smooths uneven steps: at 60 frames a second the old velocity keeps about two thirds of the
  // weight.
  _velocity = glm::mix(step / Time().RealDelta(), _velocity, Decay(kVelocityMemory));
}

void ScrollList::OnEndDrag(const PointerEvent& /*event*/) { _dragging = false; }

void ScrollList::OnScroll(const PointerEvent& event) { ScrollTo(Offset() - event.scrollSteps * kWheelStep); }

void ScrollList::OnFrame() {
  if (_dragging) return;
  if (_overshoot != 0) _overshoot = std::abs(_overshoot) > 1 ? _overshoot * Decay(kSpring) : 0;
  if (_velocity == 0) return;
  const float glided = _offset + _velocity * Time().RealDelta();
  _offset = std::clamp(glided, 0.0F, Range());
  // Passing an end makes the clamped value differ and stops the glide. The slowest speed ends it
  // too, as decay alone only nears zero.
  _velocity = _offset == glided && std::abs(_velocity) > kSlowestGlide ? _velocity * Decay(kFriction) : 0;
}

void ScrollList::OnDisable() {
  _overshoot = 0;
  _velocity = 0;
}

void ScrollList::ApplyToChildren(Placement& placement) const {
  // Clipping comes before the shift, so that the mask stays with the window and not with the moved
  // content.
  placement.ClipToArea();
  const float shift = std::min(_offset, RangeWithin(placement.area)) + _overshoot * kGive;
  placement.toScreen = glm::translate(placement.toScreen, Vec3(Direction() * shift, 0));
}

void ScrollList::Paint(Painter& painter) const {
  const Box& area = painter.Area();
  const float range = RangeWithin(area);
  if (!_thumb || range <= 0) return;
  const float window = area.Size()[Axis()];
  const float track = window - 2 * kThumbMargin;
  // A window of 200 with a range of 200 gives a track of 192 and a thumb of 96; at offset 100 it
  // starts at 4 + 96 * 0.5 = 52.
  const float length = track * window / (window + range);
  const float start = kThumbMargin + (track - length) * std::min(_offset / range, 1.0F);
  const Vec2 min =
      _horizontal ? area.min + Vec2(start, kThumbMargin) : area.max - Vec2(kThumbMargin + kThumbWidth, start + length);
  painter.Slice({min, min + (_horizontal ? Vec2(length, kThumbWidth) : Vec2(kThumbWidth, length))}, _thumb, GetColor());
}

void ScrollList::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("horizontal", _horizontal);
  fields("thumb", _thumb);
}

}  // namespace cove
