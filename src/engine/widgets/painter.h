#pragma once

#include <array>

#include "engine/draw/overlay.h"
#include "engine/widgets/placement.h"
#include "engine/widgets/sprite.h"

namespace cove {

inline constexpr Box kWholePicture{Vec2(0), Vec2(1)};

/// What a quad is filled with.
struct Brush {
  /// Null for plain colour.
  const Picture* picture = nullptr;
  Color color;
  /// Canvas units for each unit of the picture's size.
  float scale = 1;
  /// See `OverlayQuad::swell`.
  float swell = 0;
};

/// Takes a graphic's shapes in the widget's own space, and adds its place, its masks and its groups' alpha.
class Painter {
 public:
  Painter(Overlay& overlay, const Placement& placement) : _overlay(overlay), _placement(placement) {}

  /// The widget's rectangle; the origin is its pivot.
  const Box& Area() const { return _placement.area; }
  const Placement& Place() const { return _placement; }

  void Quad(const Box& box, const Brush& brush, const Box& uv = kWholePicture);
  void Quad(const std::array<OverlayCorner, 4>& corners, const Brush& brush);
  /// Stretches the whole sprite over the box.
  void Stretch(const Box& box, Sprite sprite, Color color);
  /// Stretches only what lies within the sprite's border, which is drawn `borderScale` times its natural size, or
  /// smaller where the box has no room for that.
  void Slice(const Box& box, Sprite sprite, Color color, float borderScale = 1);

 private:
  Overlay& _overlay;
  const Placement& _placement;
};

}  // namespace cove
