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

SunView::Move SunView::Follow(const View& view, Vec3 towardsSun) {
  const Bounds held = SeenBounds(view, _rotation);
  const Vec2 reach = glm::max(Vec2{held.max - _center}, Vec2{_center - held.min});
  const bool covers = reach.x <= _halfSize.x && reach.y <= _halfSize.y;
  const bool isNearEdge = reach.x > _halfSize.x * kNearEdge || reach.y > _halfSize.y * kNearEdge;
  const bool isTooLoose = 2 * _halfSize.y > (held.max.y - held.min.y) * kLoosestFit;
  if (covers && !isNearEdge && !isTooLoose) return Move::None;

  _rotation = LookRotation(-towardsSun, view.rotation * kUp);
  const Bounds seen = SeenBounds(view, _rotation);
  const Vec2 wanted = glm::max(Vec2{seen.max - seen.min} / 2.0F * kMargin, Vec2{1});
  _halfSize = glm::pow(Vec2{kSizeStep}, glm::ceil(glm::log(wanted) / std::log(kSizeStep)));
  const Vec2 texel = 2.0F * _halfSize / Vec2{kShadowMapSize};
  const Vec3 middle = (seen.min + seen.max) / 2.0F;
  _center = {glm::round(Vec2{middle} / texel) * texel, middle.z};
  return covers ? Move::Soon : Move::Now;
}

Mat4 SunView::Matrix() const {
  const Mat4 scale = glm::scale(Mat4{1}, 1.0F / Vec3{_halfSize, kDepth / 2});
  return glm::translate(scale, -_center) * glm::mat4_cast(glm::conjugate(_rotation));
}

}  // namespace cove
