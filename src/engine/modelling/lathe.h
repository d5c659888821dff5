#pragma once

#include "engine/modelling/shape.h"

namespace cove {

/// A profile turned about y: towers, roofs, wheels and, with jitter, rocks and crowns of trees.
class Lathe final : public Shape {
 public:
  struct Station {
    /// Radius and height.
    Vec2 point{0};
    /// Holds from this station on.
    std::optional<Paint> paint;

    void Describe(Fields& fields);
  };

 private:
  void OnDescribe(Fields& fields) override;
  void OnBuild(Mesh& mesh, const Setting& setting) const override;

  std::vector<Station> _stations;
  int _sides = 8;
  int _smooth = 1;
  /// How far each point may stray, as a share of its radius.
  float _jitter = 0;
  int _seed = 0;
  /// From and to, in degrees from z towards x.
  std::optional<Vec2> _arc;
  /// The ends are left without lids.
  bool _open = false;
};

}  // namespace cove
