#pragma once

#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw/mesh.h"

namespace cove {

/// A drawing, which is made as sharp as it is shown.
struct SvgSource {
  std::string_view text;
};

/// A glyph: for each pixel the distance to the outline, 128 on it and more inside. Rows run from the top.
struct DistanceField {
  /// How many pixels from the outline the values reach 0 and 255.
  static constexpr float kReach = 8;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> distances;
};

/// Meshes seen from one side, under the world's light and fitted into the picture, on a clear ground.
struct Portrait {
  struct Sitter {
    const Mesh* mesh;
    Mat4 transform;
    Color tint = kWhite;
  };

  std::vector<Sitter> sitters;
  /// Of the camera that looks at them.
  Quat view = kNoRotation;
  /// 1 shows everything; more comes closer to `focus`.
  float zoom = 1;
  /// In the fitted picture, from (0, 0) at the bottom left to (1, 1).
  Vec2 focus{0.5F};
};

/// Something that widgets can show. The renderer keeps what it makes of one by its address, so a picture stays where
/// it is, unchanged, for as long as the engine lives.
struct Picture {
  std::variant<SvgSource, DistanceField, Portrait> source;
  /// Its natural size, in canvas units; for a distance field, in its own pixels.
  Vec2 size{0};
  /// For a soft drawing, such as a glow, that looks the same stretched: the largest scale of its natural size that is
  /// worth drawing it at. 0 for none.
  float sharpest = 0;
};

}  // namespace cove
