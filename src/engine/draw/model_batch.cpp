#include "engine/draw/model_batch.h"

#include <algorithm>

namespace cove {
namespace {

constexpr std::size_t kRowsPerPart = 3;

}  // namespace

void ModelBatch::Add(const Mat4& transform, std::span<const Mat4> pose, Color tint) {
  const std::size_t parts = RowsPerModel() / kRowsPerPart;
  rows.emplace_back(tint.r, tint.g, tint.b, tint.a);
  for (std::size_t part = 0; part < parts; ++part) {
    const Mat4 matrix = glm::transpose(part < pose.size() ? transform * pose[part] : transform);
    rows.insert(rows.end(), {matrix[0], matrix[1], matrix[2]});
  }
}

std::size_t ModelBatch::RowsPerModel() const {
  return 1 + kRowsPerPart * std::max<std::size_t>(look.mesh->parts.size(), 1);
}

void SmallCasters::Add(const Mesh& mesh, const Mat4& transform, std::span<const Mat4> pose) {
  const auto first = static_cast<std::uint32_t>(positions.size());
  const auto added = indices.insert(indices.end(), mesh.indices.begin(), mesh.indices.end());
  std::for_each(added, indices.end(), [first](std::uint32_t& index) { index += first; });
  // Each part is placed once, and each vertex then takes one product instead of two.
  const Placement whole(transform);
  _placedParts.clear();
  for (const Mat4& part : pose) _placedParts.emplace_back(transform * part);
  positions.resize(first + mesh.vertices.size());
  Vec3* position = positions.data() + first;
  const std::span vertices(mesh.vertices);
  for (auto vertex = vertices.begin(); vertex != vertices.end();) {
    // A copy, which the writes cannot touch, for the vertices of one part that follow each other.
    const std::uint8_t part = vertex->part;
    const Placement placement = part < _placedParts.size() ? _placedParts[part] : whole;
    for (; vertex != vertices.end() && vertex->part == part; ++vertex) *position++ = placement.Apply(vertex->position);
  }
}

}  // namespace cove
