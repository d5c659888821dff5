#pragma once

#include "engine/draw/view.h"
#include "engine/scene/component.h"

namespace cove {

/// Looks along its object's z. Screen points are in pixels from the bottom left corner.
class Camera final : public Component {
 public:
  /// The newest active camera, through which the world is drawn; null when there is none.
  static Camera* Main();

  /// x and y on the screen; z is the distance in front of the camera.
  Vec3 WorldToScreenPoint(Vec3 point) const;
  /// The point that is seen there, `depth` in front of the camera.
  Vec3 ScreenToWorldPoint(Vec2 point, float depth = 0) const;
  Ray ScreenPointToRay(Vec2 point) const;
  /// How many pixels one unit covers, `depth` in front of the camera.
  float PixelsPerUnit(float depth) const;
  View GetView() const;

  void Describe(Fields& fields) override;

  bool orthographic = true;
  /// Half the view's height, in world units.
  float orthographicSize = 31;
  /// From the bottom to the top of the view; only for perspective.
  float fieldOfView = 60;
  Color backgroundColor = Color::FromBytes(0x24, 0xa9, 0xde);
};

}  // namespace cove
