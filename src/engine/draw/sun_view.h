#pragma once

#include <optional>
#include <vector>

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

/// A part of the shadow map: its texels (x, y, width and height from the lower left corner) and the sun's view of them
/// alone.
struct MapPart {
  glm::ivec4 texels;
  Mat4 toClip;
};

/// The whole texels by which the map of `after` lies shifted against that of `before`, when it is no more than shifted
/// and the two overlap.
std::optional<glm::ivec2> ShiftBetween(const Mat4& before, const Mat4& after);
/// What the map of `after`, shifted from that of `before`, shows that `before` did not: a band along each side that it
/// moved away from. Nothing when it is not merely shifted.
std::vector<MapPart> PartsLeftOpen(const Mat4& before, const Mat4& after);

}  // namespace cove
