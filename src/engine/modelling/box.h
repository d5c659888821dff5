#pragma once

#include "engine/modelling/shape.h"

namespace cove {

/// A block that stands on its position, with bevelled edges and a top that may be smaller or shifted.
class BoxShape final : public Shape {
  void OnDescribe(Fields& fields) override;
  void OnBuild(Mesh& mesh, const Setting& setting) const override;

  Vec3 _size{1};
  float _bevel = 0;
  /// The top's size as a share of the bottom's, and its shift, in x and z.
  Vec2 _taper{1};
  Vec2 _lean{0};
};

}  // namespace cove
