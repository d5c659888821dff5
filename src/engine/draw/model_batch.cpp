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
  _placedParts.resize(pose.size());
  std::ranges::transform(pose, _placedParts.begin(), [&transform](const Mat4& part) { return transform * part; });
  for (const MeshVertex& vertex : mesh.vertices) {
    const Mat4& placement = vertex.part < _placedParts.size() ? _placedParts[vertex.part] : transform;
    positions.emplace_back(placement * Vec4{vertex.position, 1});
  }
}

}  // namespace cove
