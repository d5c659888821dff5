/*
 * Puts meshes and pose rows on the GPU as they are first needed, and issues the draw calls that
 * read them. A batch drawn alone uses the buffers of its mesh and texture and is drawn instanced,
 * while shared batches get a copy of the mesh for each model, whose indices are joined into one
 * call. `PoseTable::Fill` has to come before either kind of pose draw: it lays out the lone
 * batches' rows, then the shared copies' rows, in one texture. The draws then tell the shader at
 * which row to begin.
 */
#include "platform/gl/mesh_store.h"

#include <algorithm>
#include <cstddef>

namespace cove {
namespace {

/// As the vertex stage expects.
constexpr int kRowsPerLine = 1024;

}  // namespace

// The layout is bound first because it records the index buffer and the attribute pointers, and
// each pointer refers to the vertex buffer bound when it is set.
MeshStore::Buffers::Buffers(std::span<const PaintedVertex> vertexData, std::span<const std::uint32_t> indexData) {
  constexpr std::size_t kStride = sizeof(PaintedVertex);
  glBindVertexArray(layout);
  FillBuffer(GL_ARRAY_BUFFER, vertices, vertexData, GL_STATIC_DRAW);
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices, indexData, GL_STATIC_DRAW);
  SetAttribute(0, 3, GL_FLOAT, false, kStride, offsetof(PaintedVertex, position));
  // Not normalized: the model shader reads the fourth byte as a part number, and the scenery
  // shader divides by 127 itself.
  SetAttribute(1, 4, GL_BYTE, false, kStride, offsetof(PaintedVertex, normal));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, true, kStride, offsetof(PaintedVertex, color));
}

void MeshStore::Bind(const Mesh& mesh, const Texture& texture) {
  const std::pair key{&mesh, &texture};
  // Looked up first, since the arguments of `try_emplace` are evaluated even for a known key and
  // would paint the vertices at each bind. The key is two addresses, so later changes to a mesh or
  // texture at the same address go unnoticed.
  auto found = _models.find(key);
  if (found == _models.end()) found = _models.try_emplace(key, PaintVertices(mesh, texture), mesh.indices).first;
  glBindVertexArray(found->second.layout);
}

void MeshStore::Draw(std::span<const SceneryRun> runs, DrawStats& stats) {
  for (const SceneryRun& run : runs) {
    // The arguments are only views here, so trying to insert a known mesh costs little more than
    // the lookup.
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
  // The keys are ordered by owner, not by address, so an expired key keeps its place in the map
  // and a new mesh at the same address is not taken for the old one.
  std::erase_if(_scenery, [](const auto& entry) { return entry.first.expired(); });
}

std::size_t SharedMeshes::CopyOf(const ModelBatch& batch, std::size_t model) {
  // Batches that differ in anything but the mesh and texture have copies of their own, since they share a frame.
  const ModelBatch::Look& look = batch.look;
  // The new copy's number is entered before the copy exists, so exactly one copy must be pushed
  // below.
  const auto [found, isNew] = _found.try_emplace(
      {look.mesh, look.texture, look.shader, look.castsShadow, look.mirrored, model}, _copies.size());
  if (!isNew) return found->second;
  const Mesh& mesh = *batch.look.mesh;
  const auto first = static_cast<std::uint32_t>(_vertices.size());
  for (const PaintedVertex& painted : PaintVertices(mesh, *batch.look.texture)) {
    // Each vertex carries its model's first row. If the first copy takes 4 rows and the second 7,
    // they begin at 0 and 4, and the next at 11.
    _vertices.push_back({painted, static_cast<float>(_rowCount)});
  }
  _copies.push_back(
      {static_cast<std::uint32_t>(_indices.size()), static_cast<std::uint32_t>(mesh.indices.size()), _rowCount});
  // Indices are shifted to the copy's own vertices, so that copies can be joined in any order
  // without a base vertex.
  for (const std::uint32_t index : mesh.indices) _indices.push_back(first + index);
  _rowCount += static_cast<int>(batch.RowsPerModel());
  return found->second;
}

void SharedMeshes::Upload() {
  // Vertices are only ever appended, so comparing counts is enough to tell whether some are new.
  if (_uploaded == _vertices.size()) return;
  constexpr std::size_t kStride = sizeof(Vertex);
  glBindVertexArray(_layout);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  if (_vertices.size() > _capacity) {
    // Room for as many again, so that copies added later mostly go where there is room.
    constexpr std::size_t kLeastCapacity = 1 << 16;
    // 40000 vertices give room for 80000, but 1000 give the least, 65536.
    _capacity = std::max(2 * _vertices.size(), kLeastCapacity);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_capacity * kStride), nullptr, GL_STATIC_DRAW);
    // New storage has none of the old contents, so everything is sent again.
    _uploaded = 0;
    SetAttribute(0, 3, GL_FLOAT, false, kStride, offsetof(Vertex, painted) + offsetof(PaintedVertex, position));
    SetAttribute(1, 4, GL_BYTE, false, kStride, offsetof(Vertex, painted) + offsetof(PaintedVertex, normal));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, true, kStride, offsetof(Vertex, painted) + offsetof(PaintedVertex, color));
    // The layouts that `Buffers` makes leave attribute 3 out, so there the shader reads GL's
    // default of 0.
    SetAttribute(3, 1, GL_FLOAT, false, kStride, offsetof(Vertex, ownRows));
  }
  const std::span added = std::span(_vertices).subspan(_uploaded);
  glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(_uploaded * kStride),
                  static_cast<GLsizeiptr>(added.size_bytes()), added.data());
  _uploaded = _vertices.size();
}

void SharedMeshes::Draw(std::span<const std::size_t> copies, const ModelBatch::Look& look, bool castersOnly,
                        DrawStats& stats) {
  if (copies.empty()) return;
  Upload();
  Call& call = _calls[{castersOnly, look.shader, look.mirrored}];
  glBindVertexArray(_layout);
  // A copy's indices don't change once made, so the same copy numbers in the same order mean that
  // the index buffer still holds the right list.
  if (!std::ranges::equal(call.copies, copies)) {
    call.copies.assign(copies.begin(), copies.end());
    _joined.clear();
    for (const std::size_t copy : copies) {
      const auto first = _indices.begin() + _copies[copy].firstIndex;
      _joined.insert(_joined.end(), first, first + _copies[copy].indexCount);
    }
    call.indexCount = _joined.size();
    FillBuffer<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, call.indices, _joined, GL_DYNAMIC_DRAW);
  } else {
    // All calls share one layout, which remembers the index buffer of whichever call came last.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, call.indices);
  }
  // Mirroring reverses the winding of triangles. Clockwise is put back afterwards, as other draws
  // count on it.
  glFrontFace(look.mirrored ? GL_CCW : GL_CW);
  DrawTriangles(0, call.indexCount, 1, stats);
  glFrontFace(GL_CW);
}

void PoseTable::Fill(std::span<const ModelBatch* const> batches, std::size_t shared) {
  _rows.clear();
  _firstRows.clear();
  for (const ModelBatch* batch : batches.subspan(shared)) {
    _firstRows.emplace_back(batch, static_cast<int>(_rows.size()));
    _rows.insert(_rows.end(), batch->rows.begin(), batch->rows.end());
  }
  _firstSharedRow = static_cast<int>(_rows.size());
  SharedMeshes& sharedMeshes = _meshes.Shared();
  _sharedCopies.clear();
  _firstCopies.clear();
  for (const ModelBatch* batch : batches.first(shared)) {
    _firstCopies.emplace_back(batch, _sharedCopies.size());
    const std::size_t rowsPerModel = batch->RowsPerModel();
    for (std::size_t model = 0; model < batch->ModelCount(); ++model) {
      const std::size_t copy = sharedMeshes.CopyOf(*batch, model);
      _sharedCopies.push_back(copy);
      const auto first = static_cast<std::size_t>(_firstSharedRow + sharedMeshes.FirstRowOf(copy));
      // Copies keep their rows from frame to frame, so those not drawn now leave gaps that no
      // drawn vertex refers to. With the shared rows starting at 20, a copy at row 8 with 4 rows
      // fills 28 to 31.
      if (_rows.size() < first + rowsPerModel) _rows.resize(first + rowsPerModel);
      std::copy_n(batch->rows.begin() + static_cast<std::ptrdiff_t>(model * rowsPerModel), rowsPerModel,
                  _rows.begin() + static_cast<std::ptrdiff_t>(first));
    }
  }
  if (_rows.empty()) return;

  // Rounds up: 1024 rows take 1 line, and 1500 take 2.
  const int lines = (static_cast<int>(_rows.size()) + kRowsPerLine - 1) / kRowsPerLine;
  // The upload reads whole lines, so the last one is filled up to keep it within the vector.
  _rows.resize(static_cast<std::size_t>(lines) * kRowsPerLine);
  if (lines > _lines) {
    _lines = 2 * lines;
    _texture = MakeTexture(TextureUnit::Rows, GL_RGBA32F, {kRowsPerLine, _lines}, GL_NEAREST);
  }
  BindTexture(TextureUnit::Rows, _texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kRowsPerLine, lines, GL_RGBA, GL_FLOAT, _rows.data());
}

void PoseTable::DrawShared(std::span<const ModelBatch* const> batches, bool castersOnly, const GlProgram& program,
                           DrawStats& stats) {
  if (batches.empty()) return;
  // The copies that `Fill` found, batch after batch in the same order.
  auto entry = std::ranges::find(_firstCopies, batches.front(), &std::pair<const ModelBatch*, std::size_t>::first);
  _drawnCopies.clear();
  for (const ModelBatch* batch : batches) {
    const auto copies = std::span(_sharedCopies).subspan(entry++->second, batch->ModelCount());
    if (!castersOnly || batch->look.castsShadow) _drawnCopies.insert(_drawnCopies.end(), copies.begin(), copies.end());
  }
  program.Set("firstRow", _firstSharedRow);
  // There is a single instance, and each vertex adds its own row offset to `firstRow`.
  program.Set("rowsPerModel", 0);
  BindTexture(TextureUnit::Rows, _texture);
  // The first look stands for all, so the batches must agree in shader and winding.
  _meshes.Shared().Draw(_drawnCopies, batches.front()->look, castersOnly, stats);
}

void PoseTable::Draw(const ModelBatch& batch, const GlProgram& program, DrawStats& stats) const {
  program.Set("firstRow", std::ranges::find(_firstRows, &batch, &std::pair<const ModelBatch*, int>::first)->second);
  // Instance n starts at `firstRow` + n * `rowsPerModel`: with 12 and 7, the third model's rows
  // begin at 26.
  program.Set("rowsPerModel", static_cast<int>(batch.RowsPerModel()));
  BindTexture(TextureUnit::Rows, _texture);
  _meshes.Bind(*batch.look.mesh, *batch.look.texture);
  glFrontFace(batch.look.mirrored ? GL_CCW : GL_CW);
  DrawTriangles(0, batch.look.mesh->indices.size(), batch.ModelCount(), stats);
  glFrontFace(GL_CW);
}

}  // namespace cove
