/*
 * Turns the camera's pose and lens settings into a `View`, which does the conversions between
 * screen and world. The view is built anew on each call, so a changed pose, lens or screen size
 * counts at once.
 */
#include "engine/draw/camera.h"

#include <cmath>

#include "engine/machine/input.h"
#include "engine/scene/world.h"

namespace cove {

Camera* Camera::Main() {
  Camera* newest = nullptr;
  // The last camera visited wins, so this relies on the world visiting them from oldest to newest.
  TheWorld().ForEachActive<Camera>([&newest](Camera& camera) { newest = &camera; });
  return newest;
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const { return GetView().ToScreen(point); }

Vec3 Camera::ScreenToWorldPoint(Vec2 point, float depth) const { return GetView().ToWorld(point, depth); }

Ray Camera::ScreenPointToRay(Vec2 point) const { return GetView().RayThrough(point); }

float Camera::PixelsPerUnit(float depth) const {
  const View view = GetView();
  return view.screenSize.y / (2 * view.HalfHeightAt(depth));
}

View Camera::GetView() const {
  // Either the half height or the spread is zero, by the kind of lens. A field of view of 60 gives
  // a spread of tan 30°, about 0.577.
  return {.eye = Position(),
          .rotation = GetObject().Rotation(),
          .halfHeight = orthographic ? orthographicSize : 0,
          .spread = orthographic ? 0 : std::tan(glm::radians(fieldOfView) / 2),
          .screenSize = glm::max(Input().ScreenSize(), Vec2{1})};
}

void Camera::Describe(Fields& fields) {
  fields("orthographic", orthographic);
  fields("orthographicSize", orthographicSize);
  fields("fieldOfView", fieldOfView);
  fields("backgroundColor", backgroundColor);
  fields.Expect(orthographicSize > 0, "the orthographic size must be above 0");
  fields.Expect(fieldOfView > 0 && fieldOfView < 180, "the field of view must lie between 0 and 180");
}

}  // namespace cove
