#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/draw/material.h"
#include "engine/draw/view.h"

namespace cove {

/// A vertex as it is drawn, with its swatch looked up.
struct PaintedVertex {
  /// How far the wind moves a vertex whose `motion` is 127.
  static constexpr float kWidestSway = 1;

  Vec3 position;
  std::array<std::int8_t, 3> normal;
  /// What moves it: in a model its part, in scenery its share of the wind.
  std::uint8_t motion;
  std::array<std::uint8_t, 4> color;
};

/// The vertices of a mesh in the colours of a texture.
std::vector<PaintedVertex> PaintVertices(const Mesh& mesh, const Texture& texture);

/// A model that stands still in the world.
struct SceneryPiece {
  friend bool operator==(const SceneryPiece& a, const SceneryPiece& b);

  const Mesh* mesh = nullptr;
  const Texture* texture = nullptr;
  Pose pose;
  Color tint;
  float sway = 0;
  /// Holds it, however the wind blows.
  Sphere sphere;
};

/// Pieces of scenery as one mesh in the world's space.
struct SceneryMesh {
  /// Merges `pieces` for an eye that looks along `lineOfSight`, and a sun that shines from `towardsSun`. What
  /// `earlier`, merged from `earlierPieces`, holds of the same pieces for the same eye and sun is copied rather than
  /// worked out again; both lists go from low z to high.
  SceneryMesh(const std::vector<SceneryPiece>& pieces, Vec3 lineOfSight, Vec3 towardsSun,
              const SceneryMesh* earlier = nullptr, std::span<const SceneryPiece> earlierPieces = {});

  Vec3 lineOfSight;
  Vec3 towardsSun;
  std::vector<PaintedVertex> vertices;
  /// The triangles that face the eye, piece by piece; then likewise those that face away; then again those that face
  /// the sun, which alone cast shadows.
  std::vector<std::uint32_t> indices;
  /// Where each piece begins among each kind, and where the last one ends.
  std::vector<std::uint32_t> frontStarts;
  std::vector<std::uint32_t> backStarts;
  std::vector<std::uint32_t> sunStarts;
};

/// A stretch of a scenery mesh that is drawn in one call.
struct SceneryRun {
  std::shared_ptr<const SceneryMesh> mesh;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

}  // namespace cove
