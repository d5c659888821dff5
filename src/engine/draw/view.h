#pragma once

#include <array>

#include "engine/core/math.h"
#include "engine/draw/mesh.h"

namespace cove {

struct Ray {
  Vec3 origin{0};
  /// A unit vector.
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// Where a picture is taken from and how much it shows. Screen points are in pixels from the bottom left corner.
struct View {
  static constexpr float kNearest = 0.5F;
  static constexpr float kFarthest = 800;

  /// Half the height of what is seen, `depth` in front of the eye.
  float HalfHeightAt(float depth) const { return halfHeight + spread * depth; }
  bool IsOrthographic() const { return spread == 0; }
  Vec3 Forward() const { return rotation * kForward; }
  Vec3 ToScreen(Vec3 point) const;
  Vec3 ToWorld(Vec2 point, float depth) const;
  Ray RayThrough(Vec2 point) const;
  /// From the world to clip space.
  Mat4 Matrix() const;

  Vec3 eye{0};
  Quat rotation = kNoRotation;
  /// An orthographic view has a half height and no spread; a perspective one the reverse.
  float halfHeight = 1;
  float spread = 0;
  Vec2 screenSize{1};
};

struct Sphere {
  /// Holds `bounds` as `pose` places them.
  static Sphere Around(const Bounds& bounds, const Pose& pose);

  Vec3 center{0};
  float radius = 0;
};

/// The four sides of what a matrix brings on screen.
class Frustum {
 public:
  explicit Frustum(const Mat4& toClip);

  bool Touches(const Sphere& sphere) const;

 private:
  std::array<Vec4, 4> _sides;
};

}  // namespace cove
