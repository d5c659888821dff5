/*
 * Turns a sprite, a colour and a fill into shapes for the painter. `Paint` settles the sprite and
 * colour once, then the mode picks the shape; the bar and the radial fill have helpers of their
 * own, which also read `_fill`.
 */
#include "engine/widgets/image.h"

#include <cmath>

#include "engine/scene/action_list.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/rect.h"

namespace cove {
namespace {

/// For a greyed image that has no tint of its own.
constexpr Color kGreyedTint = Color::FromBytes(176, 176, 176);

/// Where a ray from the middle of the unit square leaves it, after that share of a turn clockwise from the top.
Vec2 EdgePoint(float turn) {
  // Sine comes first, so the turn starts at the top and runs clockwise. Dividing by the larger
  // part of the direction moves the point from a circle out to the square: an eighth of a turn
  // gives (1, 1), a quarter gives (1, 0.5).
  const float angle = glm::radians(turn * 360);
  const Vec2 direction(std::sin(angle), std::cos(angle));
  return 0.5F + direction * (0.5F / std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

void Image::SetNativeSize() {
  if (Rect* rect = Get<Rect>(); rect != nullptr && _sprite) rect->SetSize(_sprite.NativeSize());
}

// A comparison with NaN is false, so it ends up as 0; `std::clamp` would let it through.
void Image::SetFill(float fill) { _fill = fill > 0 ? std::min(fill, 1.0F) : 0; }

void Image::Paint(Painter& painter) const {
  const bool grey = painter.Place().greyed && _greySprite;
  const Sprite sprite = grey ? _greySprite : _sprite;
  // Alpha is left out of the comparison, so a half-faded white image still counts as white.
  const Color color = grey && GetColor().WithAlpha(1) == kWhite ? kGreyedTint.WithAlpha(Alpha()) : GetColor();
  const Box& area = painter.Area();
  const Vec2 scales = area.Size() / sprite.NativeSize();

  switch (_mode) {
    case ImageMode::Stretch:
      painter.Slice(area, sprite, color, _borderScale);
      break;
    case ImageMode::KeepAspect:
      if (sprite) {
        // The smaller scale lets both sides fit: a 100 by 50 sprite in a 200 by 200 area is drawn
        // 200 by 100.
        const Vec2 half = sprite.NativeSize() * (std::min(scales.x, scales.y) / 2);
        painter.Stretch({area.Center() - half, area.Center() + half}, sprite, color);
      }
      break;
    case ImageMode::Cover:
      if (const float scale = std::max(scales.x, scales.y); sprite && scale > 0) {
        // Crops the picture, not the box: for the same sprite and area the scales are 2 and 4,
        // `half` is (0.25, 0.5), and the middle half of the width is shown.
        const Vec2 half = scales / (2 * scale);
        painter.Quad(area, {sprite.GetPicture(), color * sprite.Tint(), scale}, {0.5F - half, 0.5F + half});
      }
      break;
    case ImageMode::Bar:
      PaintBar(painter, sprite, color);
      break;
    case ImageMode::Radial:
      PaintRadial(painter, sprite, color);
      break;
  }
}

void Image::PaintBar(Painter& painter, Sprite sprite, Color color) const {
  if (_fill <= 0) return;
  const Box& area = painter.Area();
  const Vec2 ends = sprite.Border().Total();
  // Without side borders the picture is cut off, not squeezed: a fill of 0.3 shows its left 30
  // percent.
  if (ends.x <= 0) {
    const Vec2 share(_fill, 1);
    painter.Quad({area.min, area.At(share)}, {sprite.GetPicture(), color}, {Vec2(0), share});
    return;
  }
  // The scale that the height allows for the border. A nearly empty bar stays wide enough for both
  // ends at that scale, but no wider than the area.
  const float scale = ends.y > 0 ? std::min(_borderScale, area.Size().y / ends.y) : _borderScale;
  const float shortest = std::min(ends.x * scale, area.Size().x);
  const float width = std::max(area.Size().x * _fill, shortest);
  painter.Slice({area.min, {area.min.x + width, area.max.y}}, sprite, color, _borderScale);
}

void Image::PaintRadial(Painter& painter, Sprite sprite, Color color) const {
  constexpr int kWedges = 8;
  const Box& area = painter.Area();
  const Brush brush{sprite.GetPicture(), color * sprite.Tint(), sprite ? area.Size().x / sprite.NativeSize().x : 1};
  const auto corner = [&](Vec2 uv) { return OverlayCorner{area.At(uv), uv}; };
  // Wedges meet at eighths of a turn, so the square's corners lie on their edges. At a fill of 0.3
  // the third wedge stops at 0.3, not 0.375.
  for (int wedge = 0; static_cast<float>(wedge) < _fill * kWedges; ++wedge) {
    const OverlayCorner first = corner(EdgePoint(static_cast<float>(wedge) / kWedges));
    const OverlayCorner last = corner(EdgePoint(std::min(static_cast<float>(wedge + 1) / kWedges, _fill)));
    painter.Quad({corner(Vec2(0.5F)), first, last, last}, brush);
  }
}

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("sprite", _sprite);
  fields("greySprite", _greySprite);
  fields("mode", _mode);
  fields("fill", _fill);
  fields("borderScale", _borderScale);
  fields.Expect(_fill >= 0 && _fill <= 1, "the fill runs from 0 to 1");
}

void Image::Offer(Operations& operations) {
  Graphic::Offer(operations);
  operations.With<Sprite>("SetSprite", [this](Sprite sprite) { SetSprite(sprite); });
}

}  // namespace cove
