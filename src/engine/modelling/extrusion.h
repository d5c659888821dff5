#pragma once

#include "engine/modelling/outline.h"
#include "engine/modelling/shape.h"

namespace cove {

/// An outline on the ground, raised to a height: land, paving, signs and plates.
class Extrusion final : public Shape {
 public:
  /// A further edge round the top, joined to the one before.
  struct Rim {
    /// From the top's outline.
    float grow = 0;
    float y = 0;
    /// Holds from this rim on.
    std::optional<Paint> paint;

    void Describe(Fields& fields);
  };

 private:
  void OnDescribe(Fields& fields) override;
  void OnBuild(Mesh& mesh, const Setting& setting) const override;

  GroundOutline _outline;
  float _height = 0;
  std::vector<Rim> _rims;
  /// Of the top, from the outline.
  float _bevel = 0;
  bool _bottom = false;
};

}  // namespace cove
