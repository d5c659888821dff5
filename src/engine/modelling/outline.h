#pragma once

#include "engine/content/fields.h"
#include "engine/modelling/polygon.h"

namespace cove {

/// A closed line on the ground, as land, paving and water share it.
struct GroundOutline {
  /// x and z, anticlockwise seen from above, after rounding, smoothing and growing.
  Polygon points;

  void Describe(Fields& fields);
};

}  // namespace cove
