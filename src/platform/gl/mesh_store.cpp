#include "platform/gl/mesh_store.h"

#include <algorithm>
#include <cstddef>

namespace cove {
namespace {

/// As the vertex stage expects.
constexpr int kRowsPerLine = 1024;

}  // namespace

MeshStore::Buffers::Buffers(std::span<const PaintedVertex> vertexData, std::span<const std::uint32_t> indexData) {
  constexpr std::size_t kStride = sizeof(PaintedVertex);
  glBindVertexArray(layout);
  FillBuffer(GL_ARRAY_BUFFER, vertices, vertexData, GL_STATIC_DRAW);
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices, indexData, GL_STATIC_DRAW);
  SetAttribute(0, 3, GL_FLOAT, false, kStride, offsetof(PaintedVertex, position));
  SetAttribute(1, 4, GL_BYTE, false, kStride, offsetof(PaintedVertex, normal));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, true, kStride, offsetof(PaintedVertex, color));
}

void MeshStore::Bind(const Mesh& mesh, const Texture& texture) {
  const std::pair key{&mesh, &texture};
  auto found = _models.find(key);
  if (found == _models.end()) found = _models.try_emplace(key, PaintVertices(mesh, texture), mesh.indices).first;
  glBindVertexArray(found->second.layout);
}

void MeshStore::Draw(std::span<const SceneryRun> runs, DrawStats& stats) {
  for (const SceneryRun& run : runs) {
    glBindVertexArray(_scenery.try_emplace(run.mesh, run.mesh->vertices, run.mesh->indices).first->second.layout);
    DrawTriangles(run.firstIndex, run.indexCount, 1, stats);
  }
}

void MeshStore::Draw(const SmallCasters& casters, DrawStats& stats) {
  if (casters.indices.empty()) return;
  glBindVertexArray(_smallCasters.layout);
  FillBuffer<Vec3>(GL_ARRAY_BUFFER, _smallCasters.vertices, casters.positions, GL_STREAM_DRAW);
  FillBuffer<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, _smallCasters.indices, casters.indices, GL_STREAM_DRAW);
  SetAttribute(0, 3, GL_FLOAT, false, sizeof(Vec3), 0);
  DrawTriangles(0, casters.indices.size(), 1, stats);
}

void MeshStore::DropUnusedScenery() {
  std::erase_if(_scenery, [](const auto& entry) { return entry.first.expired(); });
}

void PoseTable::Fill(std::span<const ModelBatch* const> batches) {
  _rows.clear();
  _firstRows.clear();
  for (const ModelBatch* batch : batches) {
    _firstRows.emplace_back(batch, static_cast<int>(_rows.size()));
    _rows.insert(_rows.end(), batch->rows.begin(), batch->rows.end());
  }
  if (_rows.empty()) return;

  const int lines = (static_cast<int>(_rows.size()) + kRowsPerLine - 1) / kRowsPerLine;
  _rows.resize(static_cast<std::size_t>(lines) * kRowsPerLine);
  if (lines > _lines) {
    _lines = 2 * lines;
    _texture = MakeTexture(TextureUnit::Rows, GL_RGBA32F, {kRowsPerLine, _lines}, GL_NEAREST);
  }
  BindTexture(TextureUnit::Rows, _texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kRowsPerLine, lines, GL_RGBA, GL_FLOAT, _rows.data());
}

void PoseTable::Draw(const ModelBatch& batch, const GlProgram& program, DrawStats& stats) const {
  program.Set("firstRow", std::ranges::find(_firstRows, &batch, &std::pair<const ModelBatch*, int>::first)->second);
  program.Set("rowsPerModel", static_cast<int>(batch.RowsPerModel()));
  BindTexture(TextureUnit::Rows, _texture);
  _meshes.Bind(*batch.look.mesh, *batch.look.texture);
  glFrontFace(batch.look.mirrored ? GL_CCW : GL_CW);
  DrawTriangles(0, batch.look.mesh->indices.size(), batch.ModelCount(), stats);
  glFrontFace(GL_CW);
}

}  // namespace cove
