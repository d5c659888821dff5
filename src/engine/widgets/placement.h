#pragma once

#include <functional>
#include <optional>

#include "engine/draw/overlay.h"

// Where a widget is follows from the tree whenever someone asks. Nothing is stored, so nothing can be out of date, and
// a frame that is neither drawn nor tapped pays nothing for layout.
namespace cove {

class Object;

/// A width that limits nothing.
inline constexpr float kUnbounded = 1e6F;

/// An upright rectangle, with y up.
struct Box {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  /// The point at that share of the way from `min` to `max`.
  Vec2 At(Vec2 share) const { return min + Size() * share; }
  Vec2 Center() const { return At(Vec2(0.5F)); }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
};

/// Where a widget is, and what it inherits from those above it.
struct Placement {
  /// From the widget's own space (canvas units from its pivot) to screen pixels.
  Mat4 toScreen{1};
  /// In its own space.
  Box area;
  ScreenRect clip;
  float alpha = 1;
  int order = 0;
  bool takesTaps = true;
  /// Within a button that shows that it cannot be used.
  bool greyed = false;

  Vec2 ToScreen(Vec2 point) const { return toScreen * Vec4(point, 0, 1); }
  /// Nothing for a widget that is scaled flat.
  std::optional<Vec2> FromScreen(Vec2 pixel) const;
  /// The upright rectangle of pixels around a box of the widget's own space.
  Box ScreenBounds(const Box& box) const;
  Box ScreenBounds() const { return ScreenBounds(area); }
  /// Screen pixels for each unit of its own space.
  float Density() const;
  /// Narrows `clip` to `area`.
  void ClipToArea();
};

/// For a component that changes how its object and everything below it is shown, as a mask or a canvas group does.
class WidgetEffect {
 public:
  virtual void Apply(Placement& /*placement*/) const {}
  /// For what the object's own graphic is spared.
  virtual void ApplyToChildren(Placement& /*placement*/) const {}
  /// For what is seen, but makes no difference to taps.
  virtual void ApplyToLook(Placement& /*placement*/) const {}

 protected:
  ~WidgetEffect() = default;
};

/// Of any object, active or not. One that has no `Rect` has the area of its parent.
Placement PlacementOf(const Object& object);
/// True on a canvas and below one.
bool IsWidget(const Object& object);
/// The pixel in the middle of a widget. A widget's place is not its object's `Position`.
Vec2 ScreenCenterOf(const Object& widget);

enum class Purpose { Painting, Tapping };
/// Visits a canvas's object and the active objects below it, in the order of the tree. Passes over what is faded
/// out when painting, and over what takes no taps when tapping.
void VisitWidgets(Object& canvas, Purpose purpose, const std::function<void(Object&, const Placement&)>& visit);

}  // namespace cove
