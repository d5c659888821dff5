#pragma once

#include <optional>

#include "engine/draw/overlay.h"
#include "engine/scene/component.h"
#include "engine/widgets/placement.h"

namespace cove {

/// The top of a tree of widgets.
///
/// On the screen it is a centred column 720 wide and at least 1280 high, outside which only backdrops are drawn. In
/// the world it stands where its object does, and is drawn over the world and under every screen canvas. Below
/// another canvas it only gives its widgets its own `order`: `object.Add<Canvas>(200)`.
class Canvas final : public Component, public WidgetEffect {
 public:
  static constexpr Vec2 kSize{720, 1280};

  explicit Canvas(int order = 0) : _order(order) {}

  /// Screen pixels for each unit of a screen canvas.
  static float ScreenScale();

  bool IsInWorld() const { return _inWorld; }
  /// The space in which its object lies, when there is no canvas above it.
  Placement Frame() const;

  void Apply(Placement& placement) const override { placement.order = _order; }
  void Describe(Fields& fields) override;

 private:
  /// Higher is in front.
  int _order;
  bool _inWorld = false;
  bool _facesCamera = true;
  /// World units for each canvas unit.
  float _unit = 0.05F;
  /// Off unless set for a canvas in the world, so that signs do not hide the colliders behind them.
  bool _takesTaps = true;
};

/// Appends everything that the active canvases show, back to front. Changes no state of the game.
void PaintCanvases(Overlay& overlay);
/// The topmost widget that catches taps at that pixel; null when there is none.
Object* WidgetAt(Vec2 pixel);
/// When the first graphic of a widget is painted among all that the canvases show now, counted from 0 at the back;
/// nothing for a widget that is not painted.
std::optional<int> PaintingTurnOf(const Object& widget);

}  // namespace cove
