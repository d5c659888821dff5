#pragma once

#include <cstdint>
#include <span>

#include "engine/draw/picture.h"

namespace cove {

/// The distance field of a shape that is given as coverage, `oversampling` times as fine as the result. The width and
/// height are multiples of that, and the shape keeps `DistanceField::kReach` result pixels away from the edges.
DistanceField MakeDistanceField(std::span<const std::uint8_t> coverage, int width, int height, int oversampling);

}  // namespace cove
