#pragma once

#include "engine/pointer/handlers.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/sprite.h"

namespace cove {

/// A window onto its first child, which is anchored at the top (or the left) and moved by dragging and by the wheel.
/// It masks that child, and draws a thumb in its own colour while there is more to see.
class ScrollList final : public Graphic, public WidgetEffect, public DragHandler, public ScrollHandler {
 public:
  ScrollList() : Graphic(true) {}

  /// Has every list above a widget bring it into view.
  static void Reveal(const Object& widget);

  /// How far it is scrolled from its start, in canvas units.
  float Offset() const;
  /// Clamped to what there is to see.
  void ScrollTo(float offset);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnScroll(const PointerEvent& event) override;

  void ApplyToChildren(Placement& placement) const override;
  void Paint(Painter& painter) const override;
  void Describe(Fields& fields) override;

 private:
  void OnFrame() override;
  void OnDisable() override;

  int Axis() const { return _horizontal ? 0 : 1; }
  /// The way the content moves as the offset grows.
  Vec2 Direction() const { return _horizontal ? Vec2(-1, 0) : Vec2(0, 1); }
  float RangeWithin(const Box& area) const;
  float Range() const;
  void Show(const Object& widget);

  bool _horizontal = false;
  Sprite _thumb;
  float _offset = 0;
  /// How far the finger has pulled beyond an end.
  float _overshoot = 0;
  float _velocity = 0;
  bool _dragging = false;
};

}  // namespace cove
