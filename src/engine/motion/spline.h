#pragma once

#include <vector>

#include "engine/core/math.h"

namespace cove {

class Field;
class Fields;

/// A point that a spline passes through; in content `{ x, y, z }` or `{ x, y, z, roll }`.
struct SplinePoint {
  Vec3 position{0};
  /// Degrees about the direction of travel; positive leans to the right.
  float roll = 0;
};

/// A place on a spline. The directions are of unit length and at right angles.
struct SplineFrame {
  Vec3 position{0};
  Vec3 forward = kForward;
  Vec3 up = kUp;

  Vec3 Right() const { return glm::cross(up, forward); }
  Quat Rotation() const { return glm::quat_cast(glm::mat3(Right(), up, forward)); }
};

/// A smooth curve through points, measured by length. Its up is the world's where it runs level, and is carried along
/// without a twist through vertical stretches and loops.
///
/// In content: `{ closed = true, bank = 25, { 0, 1, 0 }, { 8, 4, 0 }, ... }`.
class Spline {
 public:
  Spline() = default;
  /// `bank` is the greatest lean into a bend, in degrees. Points that repeat the one before are passed over.
  explicit Spline(const std::vector<SplinePoint>& points, bool closed = false, float bank = 0);

  /// Reads `closed`, `bank` and the table's items.
  void Describe(Fields& fields);

  bool IsClosed() const { return _closed; }
  float Length() const { return _length; }
  /// At a share of the length. Beyond 0 to 1, a closed spline goes round and an open one stops at its end.
  SplineFrame At(float share) const;
  SplineFrame AtDistance(float distance) const { return At(_length > 0 ? distance / _length : 0); }

 private:
  /// Evenly spaced, from the start to the end inclusive.
  std::vector<SplineFrame> _frames{SplineFrame{}};
  float _length = 0;
  bool _closed = false;
};

void Read(const Field& field, SplinePoint& out);

}  // namespace cove
