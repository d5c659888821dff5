#pragma once

#include "engine/modelling/polygon.h"
#include "engine/modelling/shape.h"
#include "engine/motion/spline.h"

namespace cove {

/// A profile drawn along a spline, exactly where a follower of that spline runs: rails, roads and pipes.
class Sweep final : public Shape {
  void OnDescribe(Fields& fields) override;
  void OnBuild(Mesh& mesh, const Setting& setting) const override;

  Spline _path;
  /// To the right and up.
  Polygon _profile;
  /// The profile is a line, seen from above where it runs to the right.
  bool _open = false;
  /// The greatest length of a piece.
  float _step = 1;
  /// The stretch that is covered, in shares of the length.
  float _from = 0;
  float _to = 1;
};

}  // namespace cove
