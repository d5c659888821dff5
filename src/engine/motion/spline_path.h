#pragma once

#include "engine/motion/spline.h"
#include "engine/scene/component.h"

namespace cove {

/// A track for followers, in its object's space: `SplinePath { closed = true, { 0, 1, 0 }, { 8, 4, 0 }, ... }`.
class SplinePath final : public Component {
 public:
  SplinePath() = default;
  explicit SplinePath(Spline spline) : _spline(std::move(spline)) {}

  const Spline& GetSpline() const { return _spline; }
  /// In its object's space, as are the speeds of its followers, so a ride takes as long while its model pops up.
  float Length() const { return _spline.Length(); }

  void Describe(Fields& fields) override { _spline.Describe(fields); }

 private:
  Spline _spline;
};

}  // namespace cove
