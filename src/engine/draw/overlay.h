#pragma once

#include <array>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw/picture.h"

namespace cove {

/// In pixels from the bottom left corner of the screen.
struct ScreenRect {
  Vec2 min{0};
  Vec2 max{0};
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

struct OverlayCorner {
  Vec2 position;
  /// In the picture, from (0, 0) at its bottom left to (1, 1).
  Vec2 uv;
};

/// Four corners in order round the edge; a triangle repeats its last.
struct OverlayQuad {
  std::array<OverlayCorner, 4> corners;
  /// Null for plain colour.
  const Picture* picture = nullptr;
  Color color;
  /// Screen pixels for each unit of the picture's size, from which the renderer chooses how sharp to make it.
  float density = 1;
  /// For a distance field: by how many of its pixels the shape is widened, to draw an outline.
  float swell = 0;
  ScreenRect clip;
};

/// A lit model among the widgets. Models that follow one another in the overlay hide each other by depth.
struct OverlayModel {
  const Mesh* mesh = nullptr;
  /// From the model's space to screen pixels, with z pointing into the screen.
  Mat4 transform{1};
  /// One matrix for each part of the mesh; empty at rest.
  std::vector<Mat4> pose;
  Color color;
  ScreenRect clip;
};

/// Everything that is drawn over the world, back to front.
using Overlay = std::vector<std::variant<OverlayQuad, OverlayModel>>;

}  // namespace cove
