/*
 * Finds the box that a ray enters first: Intersect turns the ray into a box's own axes and cuts it
 * against three pairs of sides, and PickCollider keeps the collider with the smallest result.
 */
#include "engine/pointer/box_collider.h"

#include <limits>

#include "engine/scene/world.h"

namespace cove {

std::optional<float> BoxCollider::Intersect(Vec3 origin, Vec3 direction) const {
  const Pose& pose = GetObject().WorldPose();
  const Quat toLocal = glm::inverse(pose.rotation);
  const Vec3 start = toLocal * (origin - Center());
  const Vec3 step = toLocal * direction;
  const Vec3 reach = glm::abs(size * pose.scale) * 0.5F;

  // Starting at 0 leaves out what lies behind the origin; a ray that starts inside the box gives
  // 0.
  float enter = 0;
  float leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    // The ray does not move along this axis, so it misses if it starts outside and is otherwise
    // not limited.
    if (step[axis] == 0) {
      if (std::abs(start[axis]) > reach[axis]) return std::nullopt;
      continue;
    }
    const float first = (-reach[axis] - start[axis]) / step[axis];
    const float second = (reach[axis] - start[axis]) / step[axis];
    // Spans of 2 to 5 and 3 to 7 leave 3 to 5, a hit at 3; 2 to 4 and 5 to 7 leave nothing.
    enter = std::max(enter, std::min(first, second));
    leave = std::min(leave, std::max(first, second));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

void BoxCollider::Describe(Fields& fields) {
  fields("center", center);
  fields("size", size);
}

BoxCollider* PickCollider(Vec3 origin, Vec3 direction) {
  BoxCollider* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::max();
  TheWorld().ForEachActive<BoxCollider>([&](BoxCollider& collider) {
    const std::optional<float> distance = collider.Intersect(origin, direction);
    if (!distance || *distance >= nearestDistance) return;
    nearest = &collider;
    nearestDistance = *distance;
  });
  return nearest;
}

}  // namespace cove
