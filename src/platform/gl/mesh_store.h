#pragma once

#include <map>
#include <memory>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/draw/model_batch.h"
#include "engine/draw/scenery_mesh.h"
#include "platform/gl/gl_objects.h"

namespace cove {

/// Meshes of which only a few models are drawn at a time, in one vertex buffer, so that models of many kinds share a
/// call. Each model of a batch has a copy of its mesh with rows of its own in the pose table, which come after those
/// of the batches that are drawn alone.
class SharedMeshes {
 public:
  /// The copy of the mesh for a batch's `model`th model, which is added if it is new.
  std::size_t CopyOf(const ModelBatch& batch, std::size_t model);
  /// Where the rows of a copy's model go, counted from the first shared row.
  int FirstRowOf(std::size_t copy) const { return _copies[copy].firstRow; }
  /// Those copies, of models of one shader and winding whose rows are in place, in one call of the program in use.
  /// `castersOnly` tells the shadows' call from the other.
  void Draw(std::span<const std::size_t> copies, const ModelBatch::Look& look, bool castersOnly, DrawStats& stats);

 private:
  struct Vertex {
    PaintedVertex painted;
    float ownRows;
  };
  struct Copy {
    std::uint32_t firstIndex;
    std::uint32_t indexCount;
    int firstRow;
  };
  /// The indices of one call, kept while the same copies are drawn.
  struct Call {
    std::vector<std::size_t> copies;
    GlBuffer indices;
    std::size_t indexCount = 0;
  };

  void Upload();

  std::map<std::tuple<const Mesh*, const Texture*, Shader, bool, bool, std::size_t>, std::size_t> _found;
  std::vector<Copy> _copies;
  int _rowCount = 0;
  std::vector<Vertex> _vertices;
  std::vector<std::uint32_t> _indices;
  GlVertexArray _layout;
  GlBuffer _vertexBuffer;
  std::size_t _uploaded = 0;
  std::size_t _capacity = 0;
  std::map<std::tuple<bool, Shader, bool>, Call> _calls;
  std::vector<std::uint32_t> _joined;
};

/// The meshes that the GPU has been given. Models stay for good; scenery stays as long as the draw lists keep it.
class MeshStore {
 public:
  void Bind(const Mesh& mesh, const Texture& texture);
  void Draw(std::span<const SceneryRun> runs, DrawStats& stats);
  void Draw(const SmallCasters& casters, DrawStats& stats);
  void DropUnusedScenery();
  SharedMeshes& Shared() { return _shared; }

 private:
  struct Buffers {
    Buffers() = default;
    Buffers(std::span<const PaintedVertex> vertexData, std::span<const std::uint32_t> indexData);

    GlVertexArray layout;
    GlBuffer vertices;
    GlBuffer indices;
  };

  std::map<std::pair<const Mesh*, const Texture*>, Buffers> _models;
  std::map<std::weak_ptr<const SceneryMesh>, Buffers, std::owner_less<>> _scenery;
  Buffers _smallCasters;
  SharedMeshes _shared;
};

/// The rows of some model batches, in a texture from which the vertex stage poses them.
class PoseTable {
 public:
  explicit PoseTable(MeshStore& meshes) : _meshes(meshes) {}

  /// The first `shared` batches are drawn by `DrawShared`, the others by `Draw`.
  void Fill(std::span<const ModelBatch* const> batches, std::size_t shared = 0);
  /// One of the batches that it was filled with, by the program in use.
  void Draw(const ModelBatch& batch, const GlProgram& program, DrawStats& stats) const;
  /// Of the shared batches that it was filled with, all those of each shader and winding in one call, or only the
  /// models that cast shadows.
  void DrawShared(std::span<const ModelBatch* const> batches, bool castersOnly, const GlProgram& program,
                  DrawStats& stats);

 private:
  MeshStore& _meshes;
  GlTexture _texture;
  int _lines = 0;
  int _firstSharedRow = 0;
  std::vector<Vec4> _rows;
  std::vector<std::pair<const ModelBatch*, int>> _firstRows;
  /// The copies of the shared batches' models, and where each batch's begin.
  std::vector<std::size_t> _sharedCopies;
  std::vector<std::pair<const ModelBatch*, std::size_t>> _firstCopies;
  std::vector<std::size_t> _drawnCopies;
};

}  // namespace cove
