#pragma once

#include <map>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/draw/model_batch.h"
#include "engine/draw/scenery_mesh.h"
#include "platform/gl/gl_objects.h"

namespace cove {

/// The meshes that the GPU has been given. Models stay for good; scenery stays as long as the draw lists keep it.
class MeshStore {
 public:
  void Bind(const Mesh& mesh, const Texture& texture);
  void Draw(std::span<const SceneryRun> runs, DrawStats& stats);
  void Draw(const SmallCasters& casters, DrawStats& stats);
  void DropUnusedScenery();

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
};

/// The rows of some model batches, in a texture from which the vertex stage poses them.
class PoseTable {
 public:
  explicit PoseTable(MeshStore& meshes) : _meshes(meshes) {}

  void Fill(std::span<const ModelBatch* const> batches);
  /// One of the batches that it was filled with, by the program in use.
  void Draw(const ModelBatch& batch, const GlProgram& program, DrawStats& stats) const;

 private:
  MeshStore& _meshes;
  GlTexture _texture;
  int _lines = 0;
  std::vector<Vec4> _rows;
  std::vector<std::pair<const ModelBatch*, int>> _firstRows;
};

}  // namespace cove
