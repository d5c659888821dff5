/*
 * Converts between world points and screen pixels, builds the clip matrix, and tests spheres
 * against the sides of the view. Perspective and orthographic views share the same formulas
 * through a half height that is linear in depth.
 */
#include "engine/draw/view.h"

#include <algorithm>

#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace cove {

Vec3 View::ToScreen(Vec3 point) const {
  const Vec3 seen = glm::conjugate(rotation) * (point - eye);
  const float halfView = HalfHeightAt(seen.z);
  // At the eye of a perspective view the half height is 0, and the point falls on the middle of
  // the screen.
  const float pixelsPerUnit = halfView != 0 ? screenSize.y / (2 * halfView) : 0;
  return {screenSize / 2.0F + Vec2{seen} * pixelsPerUnit, seen.z};
}

Vec3 View::ToWorld(Vec2 point, float depth) const {
  const float unitsPerPixel = 2 * HalfHeightAt(depth) / screenSize.y;
  return eye + rotation * Vec3{(point - screenSize / 2.0F) * unitsPerPixel, depth};
}

Ray View::RayThrough(Vec2 point) const {
  const Vec3 origin = ToWorld(point, 0);
  return {origin, IsOrthographic() ? Forward() : glm::normalize(ToWorld(point, kFarthest) - origin)};
}

Mat4 View::Matrix() const {
  const float top = HalfHeightAt(kNearest);
  const float right = top * screenSize.x / screenSize.y;
  const Mat4 projection = IsOrthographic() ? glm::ortho(-right, right, -top, top, kNearest, kFarthest)
                                           : glm::frustum(-right, right, -top, top, kNearest, kFarthest);
  return projection * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -eye);
}

Sphere Sphere::Around(const Bounds& bounds, const Pose& pose) {
  return {pose.Apply((bounds.min + bounds.max) / 2.0F), glm::length((bounds.max - bounds.min) * pose.scale) / 2};
}

Frustum::Frustum(const Mat4& toClip) {
  const Vec4 x = glm::row(toClip, 0);
  const Vec4 y = glm::row(toClip, 1);
  const Vec4 w = glm::row(toClip, 3);
  // A point is on screen while x and y lie between -w and w, which gives four planes whose inside
  // is positive. Depth is not tested.
  _sides = {w + x, w - x, w + y, w - y};
  // With unit normals, the dot product in Touches is a distance that can be compared with a
  // radius.
  for (Vec4& side : _sides) side /= glm::length(Vec3{side});
}

bool Frustum::Touches(const Sphere& sphere) const {
  const Vec4 center{sphere.center, 1};
  return std::ranges::all_of(_sides, [&](const Vec4& side) { return glm::dot(side, center) >= -sphere.radius; });
}

}  // namespace cove
