#pragma once

#include "engine/modelling/outline.h"
#include "engine/modelling/shape.h"

namespace cove {

/// A level surface for the water shader, whose vertices carry their distance from the shore: a sea outside its
/// outlines or a lake inside one. Its cells are small at the shore and grow with the distance.
class WaterShape final : public Shape {
 public:
  enum class Side { Outside, Inside };

  /// A vertex holds the distance times this in its first colour channel.
  static constexpr float kShoreSteps = 8;

  explicit WaterShape(Side side) : _side(side) {}

 private:
  class Grid;

  void OnDescribe(Fields& fields) override;
  void OnBuild(Mesh& mesh, const Setting& setting) const override;

  /// Negative on land.
  float DistanceFromShore(Vec2 point) const;

  Side _side;
  GroundOutline _shore;
  std::vector<GroundOutline> _islets;
  /// The size of the smallest cells.
  float _cell = 2;
  /// How far a sea goes beyond its shore, at least.
  float _reach = 300;
};

}  // namespace cove
