#pragma once

#include <array>
#include <cfloat>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace cove {

struct MeshVertex {
  /// In the model's space, at rest.
  Vec3 position;
  /// A unit vector, scaled by 127.
  std::array<std::int8_t, 3> normal;
  /// The rigid part that moves this vertex.
  std::uint8_t part;
  std::array<std::uint8_t, 3> color;
  /// 0 for a fixed colour. Otherwise the number of a swatch of the material's palette, and `color` is a factor on it
  /// in which 128 stands for 1.
  std::uint8_t swatch;
};

/// A piece of a mesh that clips move as a whole.
struct MeshPart {
  std::string name;
  /// An earlier part, which carries this one; part 0 is the whole model and its own parent.
  std::uint8_t parent = 0;
  /// The point it turns about, in the model's space.
  Vec3 pivot{0};
};

struct Bounds {
  /// Inside out, so that the first point included is all that it holds.
  static Bounds Empty() { return {Vec3{FLT_MAX}, Vec3{-FLT_MAX}}; }
  void Include(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }

  Vec3 min{0};
  Vec3 max{0};
};

/// Flat-shaded triangles, clockwise seen from outside. A triangle has the normal and colour of its last vertex, so
/// neighbours can share the other two.
struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<MeshPart> parts;
  Bounds bounds;
};

}  // namespace cove
