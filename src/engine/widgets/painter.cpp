/*
 * Turns shapes in a widget's space into overlay quads in screen pixels. `Stretch` and `Slice` lead
 * to the `Quad` that takes a box, and that one to the `Quad` that takes corners, where greying,
 * alpha, position and clip are applied, once for each quad.
 */
#include "engine/widgets/painter.h"

namespace cove {
namespace {

/// The grey of about the same brightness.
Color Greyed(Color color) {
  // Pure red gives 0.6 and white stays 1; a colour that is already grey keeps its level.
  const float level = std::min({color.r, color.g, color.b}) * 0.4F + std::max({color.r, color.g, color.b}) * 0.6F;
  return {level, level, level, color.a};
}

}  // namespace

void Painter::Quad(const Box& box, const Brush& brush, const Box& uv) {
  if (box.max.x <= box.min.x || box.max.y <= box.min.y) return;
  const auto corner = [&](float x, float y) { return OverlayCorner{box.At({x, y}), uv.At({x, y})}; };
  Quad({corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}, brush);
}

void Painter::Quad(const std::array<OverlayCorner, 4>& corners, const Brush& brush) {
  const Color color = _placement.greyed ? Greyed(brush.color) : brush.color;
  OverlayQuad quad{.corners = corners,
                   .picture = brush.picture,
                   .color = color.WithAlpha(color.a * _placement.alpha),
                   .density = brush.scale * _placement.Density(),
                   .swell = brush.swell,
                   .clip = _placement.clip};
  // Starts inside out, so the first corner sets both ends.
  Box bounds{Vec2(kUnbounded), Vec2(-kUnbounded)};
  for (OverlayCorner& corner : quad.corners) {
    corner.position = _placement.ToScreen(corner.position);
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
  }
  const Vec2 seen = glm::min(bounds.max, quad.clip.max) - glm::max(bounds.min, quad.clip.min);
  // The test uses the upright bounds, so a rotated quad may pass without touching the clip; the
  // clip travels with the quad for that reason.
  if (quad.color.a > 0 && seen.x > 0 && seen.y > 0) _overlay.emplace_back(quad);
}

void Painter::Stretch(const Box& box, Sprite sprite, Color color) {
  const Vec2 scale = sprite ? box.Size() / sprite.NativeSize() : Vec2(1);
  Quad(box, {sprite.GetPicture(), color * sprite.Tint(), std::max(scale.x, scale.y)});
}

void Painter::Slice(const Box& box, Sprite sprite, Color color, float borderScale) {
  const Insets border = sprite.Border();
  if (border.Total() == Vec2(0)) {
    Stretch(box, sprite, color);
    return;
  }
  float scale = borderScale;
  // Shrinks the border until its opposite sides fit together: 20 on the left and 20 on the right
  // in a box 30 wide give 30 / 40 = 0.75, which leaves the middle no width.
  for (int axis = 0; axis < 2; ++axis) {
    if (border.Total()[axis] > 0) scale = std::min(scale, box.Size()[axis] / border.Total()[axis]);
  }
  const Vec2 low(border.left, border.bottom);
  const Vec2 high(border.right, border.top);
  const std::array lines{box.min, box.min + low * scale, box.max - high * scale, box.max};
  const std::array uvs{Vec2(0), low / sprite.NativeSize(), 1.0F - high / sprite.NativeSize(), Vec2(1)};
  const Brush brush{sprite.GetPicture(), color * sprite.Tint(), scale};
  // Where a side has no border two lines coincide, and `Quad` drops the empty pieces between them.
  for (std::size_t y = 0; y < 3; ++y) {
    for (std::size_t x = 0; x < 3; ++x) {
      Quad({{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}}, brush,
           {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}});
    }
  }
}

}  // namespace cove
