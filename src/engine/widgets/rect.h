#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/placement.h"

namespace cove {

/// The sides of a rectangle that grow to hold its content: its `Layout`, else its `Graphic`.
enum class Fit { None, Width, Height, Both };

/// A widget's rectangle within its parent's, in canvas units with y up.
///
/// The anchors are two points of the parent, from (0, 0) at its bottom left to (1, 1). The rectangle is as large as the
/// box between them plus `size`, and its pivot lies `position` away from the matching point of that box. The object's
/// local scale and rotation apply about the pivot, and its local position is a further offset.
class Rect final : public Component {
 public:
  Vec2 AnchoredPosition() const { return _position; }
  void SetAnchoredPosition(Vec2 position) { _position = position; }
  void SetAnchoredX(float x) { _position.x = x; }
  void SetAnchoredY(float y) { _position.y = y; }
  /// As it was set: what is added to the span of the anchors.
  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size) { _size = size; }
  /// As it is shown, after stretching, fitting and layout.
  Vec2 ActualSize() const { return PlacementOf(GetObject()).area.Size(); }

  Vec2 Pivot() const { return _pivot; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 AnchorSpan() const { return _anchorMax - _anchorMin; }
  bool IgnoresLayout() const { return _ignoresLayout; }

  /// Sets the anchored position so that the middle comes to lie on that pixel.
  void CenterOn(Vec2 pixel);

  /// The size it takes in a parent of that size.
  Vec2 SizeWithin(Vec2 parentSize) const;
  /// Its rectangle in a parent of that area, by its anchors and before `position` moves it.
  Box BoxWithin(const Box& parentArea) const;

  void Describe(Fields& fields) override;

 private:
  Vec2 ContentSize(float width) const;

  Vec2 _anchorMin{0.5F};
  Vec2 _anchorMax{0.5F};
  Vec2 _pivot{0.5F};
  Vec2 _position{0};
  Vec2 _size{0};
  Fit _fit = Fit::None;
  /// Fitting makes it no wider; a text then wraps or shrinks.
  float _maxWidth = kUnbounded;
  bool _ignoresLayout = false;
};

}  // namespace cove
