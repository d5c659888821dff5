#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/draw/material.h"
#include "engine/draw/mesh.h"

namespace cove {

struct WaterProperties;

/// Models that are drawn in one call: the same mesh in the same look, each with its own pose and tint.
struct ModelBatch {
  struct Look {
    friend bool operator==(const Look&, const Look&) = default;

    const Mesh* mesh = nullptr;
    const Texture* texture = nullptr;
    Shader shader = Shader::Lit;
    /// Only for the water shader.
    const WaterProperties* water = nullptr;
    bool castsShadow = false;
    bool seeThrough = false;
    /// Turned inside out by a negative scale.
    bool mirrored = false;
  };

  /// `pose` has one matrix for each part of the mesh, or none for a model at rest.
  void Add(const Mat4& transform, std::span<const Mat4> pose, Color tint) { Write(Reserve(), transform, pose, tint); }
  /// Room for one more model, whose rows start there.
  std::size_t Reserve();
  /// Fills the room of one model. Models in rooms of their own may be written on threads of their own.
  void Write(std::size_t at, const Mat4& transform, std::span<const Mat4> pose, Color tint);
  std::size_t RowsPerModel() const;
  std::size_t ModelCount() const { return rows.size() / RowsPerModel(); }

  Look look;
  /// For each model its tint, then the top three rows of each part's matrix.
  std::vector<Vec4> rows;
};

/// Calls `draw` with each stretch of `batches`, which are sorted by shader and winding, that shares a call: those of
/// one shader and winding.
void ForEachSharedCall(std::span<const ModelBatch* const> batches,
                       const std::function<void(std::span<const ModelBatch* const>)>& draw);

/// What casts the shadows of all small models in one call: coarse copies of them, already posed and placed.
struct SmallCasters {
  /// Where a copy's vertices and indices start.
  struct Room {
    std::size_t vertex;
    std::size_t index;
  };

  Room Reserve(const Mesh& mesh);
  /// Fills the room of one copy; copies in rooms of their own may be placed on threads of their own. `pose` is as for
  /// a batch.
  void Place(Room room, const Mesh& mesh, const Mat4& transform, std::span<const Mat4> pose);

  std::vector<Vec3> positions;
  std::vector<std::uint32_t> indices;

 private:
  /// A matrix that places points, summing the products as a matrix does with a point at 1 in w.
  struct Placement {
    explicit Placement(const Mat4& matrix) : x(matrix[0]), y(matrix[1]), z(matrix[2]), w(matrix[3]) {}
    Vec3 Apply(Vec3 point) const { return (x * point.x + y * point.y) + (z * point.z + w); }

    Vec4 x;
    Vec4 y;
    Vec4 z;
    Vec4 w;
  };
};

}  // namespace cove
