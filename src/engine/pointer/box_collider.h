#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace cove {

/// Makes a box in the world tappable. It moves, turns and scales with its object.
class BoxCollider final : public Component {
 public:
  /// In the world.
  Vec3 Center() const { return GetObject().WorldPose().Apply(center); }
  /// How far along the ray, in lengths of `direction`, the box begins; nothing when the ray misses it.
  std::optional<float> Intersect(Vec3 origin, Vec3 direction) const;

  void Describe(Fields& fields) override;

  Vec3 center{0};
  Vec3 size{1};
};

/// The first active collider along a ray; null when there is none.
BoxCollider* PickCollider(Vec3 origin, Vec3 direction);

}  // namespace cove
