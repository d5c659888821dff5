#pragma once

#include "engine/draw/view.h"

namespace cove {

/// The size of the shadow map, in texels; upright, like the screen.
inline constexpr glm::ivec2 kShadowMapSize{1280, 2048};

/// What the shadow map covers: all that the camera sees and a margin, so that it holds still while the camera drifts.
class SunView {
 public:
  /// The depth that it spans, in world units.
  static constexpr float kDepth = 500;

  enum class Move {
    None,
    /// The view has come near the edge, or the map has become too large for it: there is time to draw it over a few
    /// frames.
    Soon,
    /// The view has left it.
    Now,
  };

  /// Moves it, or changes its size, when the view wants that.
  Move Follow(const View& view, Vec3 towardsSun);
  /// From the world to clip space.
  Mat4 Matrix() const;

 private:
  Quat _rotation = kNoRotation;
  /// In the sun's own space.
  Vec3 _center{0};
  Vec2 _halfSize{0};
};

}  // namespace cove
