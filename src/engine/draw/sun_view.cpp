#include "engine/draw/sun_view.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace cove {
namespace {

/// The heights between which shadows are received; a close-up gives up the upper ones for sharpness.
constexpr float kLowest = -2;
constexpr float kHighest = 20;
/// How far shadows reach along a line of sight that does not meet the ground.
constexpr float kFarthestShadow = 300;
constexpr float kMargin = 1.2F;
/// It moves on once the view reaches this share of the way from its middle to its edge.
constexpr float kNearEdge = 0.9F;
/// Sizes are powers of this, so that at one zoom the texels always fall in the same places.
constexpr float kSizeStep = 1.125F;
/// A map that is more than this much wider than needed is too blurred.
constexpr float kLoosestFit = 1.7F;
/// How far from its middle, along the sun, what is seen may lie before the depths are centred on it again; the rest of
/// the depth is left to what casts shadows onto it.
constexpr float kFarthestSeenDepth = SunView::kDepth / 4;

/// What the camera sees, in a space turned by `rotation`.
Bounds SeenBounds(const View& view, Quat rotation) {
  Bounds bounds = Bounds::Empty();
  for (const Vec2& corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
    const Ray ray = view.RayThrough(corner * view.screenSize);
    for (const float height : {kLowest, std::min(kHighest, view.HalfHeightAt(view.eye.y))}) {
      const float distance = (ray.origin.y - height) / std::max(-ray.direction.y, 1e-3F);
      const Vec3 point = glm::conjugate(rotation) * ray.At(std::clamp(distance, 0.0F, kFarthestShadow));
      bounds.Include(point);
    }
  }
  return bounds;
}

}  // namespace

std::optional<glm::ivec2> ShiftBetween(const Mat4& before, const Mat4& after) {
  constexpr float kLeeway = 0.01F;
  for (int column = 0; column < 3; ++column) {
    if (before[column] != after[column]) return std::nullopt;
  }
  const Vec4 moved = after[3] - before[3];
  if (moved.z != 0 || moved.w != 0) return std::nullopt;
  const Vec2 texels = Vec2{moved} * Vec2{kShadowMapSize} / 2.0F;
  const Vec2 whole = glm::round(texels);
  if (glm::any(glm::greaterThan(glm::abs(texels - whole), Vec2{kLeeway})) ||
      glm::any(glm::greaterThanEqual(glm::abs(whole), Vec2{kShadowMapSize}))) {
    return std::nullopt;
  }
  return glm::ivec2{whole};
}

std::vector<MapPart> PartsLeftOpen(const Mat4& before, const Mat4& after) {
  const std::optional<glm::ivec2> shift = ShiftBetween(before, after);
  if (!shift) return {};
  const glm::ivec2 size = kShadowMapSize;
  std::vector<glm::ivec4> bands;
  if (shift->x != 0) bands.emplace_back(shift->x > 0 ? 0 : size.x + shift->x, 0, std::abs(shift->x), size.y);
  if (shift->y != 0) {
    bands.emplace_back(std::max(shift->x, 0), shift->y > 0 ? 0 : size.y + shift->y, size.x - std::abs(shift->x),
                       std::abs(shift->y));
  }
  std::vector<MapPart> parts;
  for (const glm::ivec4& band : bands) {
    // A texel more on each side, so that rounding leaves out nothing that touches it.
    const Vec2 low = (Vec2{band.x, band.y} - 1.0F) / Vec2{size} * 2.0F - 1.0F;
    const Vec2 high = (Vec2{band.x + band.z, band.y + band.w} + 1.0F) / Vec2{size} * 2.0F - 1.0F;
    const Mat4 toBand =
        glm::translate(glm::scale(Mat4{1}, Vec3{2.0F / (high - low), 1}), -Vec3{(low + high) / 2.0F, 0});
    parts.push_back({band, toBand * after});
  }
  return parts;
}

SunView::Move SunView::Follow(const View& view, Vec3 towardsSun) {
  const Bounds held = SeenBounds(view, _rotation);
  const Vec2 reach = glm::max(Vec2{held.max - _center}, Vec2{_center - held.min});
  const bool covers = reach.x <= _halfSize.x && reach.y <= _halfSize.y;
  const bool isNearEdge = reach.x > _halfSize.x * kNearEdge || reach.y > _halfSize.y * kNearEdge;
  const bool isTooLoose = 2 * _halfSize.y > (held.max.y - held.min.y) * kLoosestFit;
  if (covers && !isNearEdge && !isTooLoose) return Move::None;

  const Quat rotation = LookRotation(-towardsSun, view.rotation * kUp);
  const Bounds seen = SeenBounds(view, rotation);
  const Vec2 wanted = glm::max(Vec2{seen.max - seen.min} / 2.0F * kMargin, Vec2{1});
  const Vec2 halfSize = glm::pow(Vec2{kSizeStep}, glm::ceil(glm::log(wanted) / std::log(kSizeStep)));
  const Vec2 texel = 2.0F * halfSize / Vec2{kShadowMapSize};
  const Vec3 middle = (seen.min + seen.max) / 2.0F;
  // Where the sun and the size stay, the map moves by whole texels and keeps its depths, so that the renderer can
  // shift what it holds rather than draw it all again.
  const bool keepsDepths = rotation == _rotation && halfSize == _halfSize &&
                           std::max(seen.max.z - _center.z, _center.z - seen.min.z) <= kFarthestSeenDepth;
  _rotation = rotation;
  _halfSize = halfSize;
  _center = {glm::round(Vec2{middle} / texel) * texel, keepsDepths ? _center.z : middle.z};
  return covers ? Move::Soon : Move::Now;
}

Mat4 SunView::Matrix() const {
  const Mat4 scale = glm::scale(Mat4{1}, 1.0F / Vec3{_halfSize, kDepth / 2});
  return glm::translate(scale, -_center) * glm::mat4_cast(glm::conjugate(_rotation));
}

}  // namespace cove
