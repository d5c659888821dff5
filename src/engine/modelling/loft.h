#pragma once

#include "engine/modelling/shape.h"

namespace cove {

/// Rings along a smooth spine, with a radius at each point: bodies, limbs, trunks, horns and leaves.
class Loft final : public Shape {
 public:
  struct Station {
    Vec3 position{0};
    /// Across and from belly to back.
    Vec2 radii{0};
    /// Each of these holds from this station on.
    std::string part;
    std::optional<Paint> paint;

    void Describe(Fields& fields);
  };

 private:
  void OnDescribe(Fields& fields) override;
  void OnAddParts(Mesh& mesh, const Setting& setting) const override;
  void OnBuild(Mesh& mesh, const Setting& setting) const override;

  std::vector<Station> _stations;
  int _sides = 8;
  int _smooth = 1;
  /// An edge runs along the back, where otherwise a face does.
  bool _ridge = false;
};

}  // namespace cove
