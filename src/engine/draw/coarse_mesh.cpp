/*
 * Lays a grid over the bounds of each part, keeps one vertex for each cell in use, and joins the
 * triangles up again between those, leaving out the ones that collapse or repeat.
 */
#include "engine/draw/coarse_mesh.h"

#include <algorithm>
#include <cfloat>
#include <map>
#include <set>

namespace cove {
namespace {

std::vector<Bounds> BoundsOfParts(const Mesh& mesh) {
  std::vector<Bounds> parts(std::max<std::size_t>(mesh.parts.size(), 1), Bounds::Empty());
  for (const MeshVertex& vertex : mesh.vertices) parts[vertex.part].Include(vertex.position);
  return parts;
}

}  // namespace

Mesh Coarsen(const Mesh& mesh, float cellSize) {
  const std::vector<Bounds> parts = BoundsOfParts(mesh);
  Mesh coarse{.parts = mesh.parts, .bounds = mesh.bounds};

  std::map<std::array<int, 4>, std::uint32_t> vertexOfCell;
  std::vector<std::uint32_t> standIns;
  for (const MeshVertex& vertex : mesh.vertices) {
    const Bounds& part = parts[vertex.part];
    // A flat part has no size along one axis, and the division below needs more than zero.
    const Vec3 size = glm::max(part.max - part.min, Vec3{FLT_EPSILON});
    const Vec3 cellCount = glm::max(glm::round(size / cellSize), Vec3{2});
    // A part 10 wide with cells of 3 gets 3 of them. A vertex at its far end comes to 3 and is
    // held to 2, the last cell.
    const glm::ivec3 cell = glm::min((vertex.position - part.min) / size * cellCount, cellCount - 1.0F);
    const auto [entry, isNew] = vertexOfCell.try_emplace({vertex.part, cell.x, cell.y, cell.z}, coarse.vertices.size());
    if (isNew) coarse.vertices.push_back(vertex);
    Vec3& outermost = coarse.vertices[entry->second].position;
    const Vec3 middle = (part.min + part.max) / 2.0F;
    // Only the position moves; colour and normal stay those of the cell's first vertex.
    if (glm::distance(vertex.position, middle) > glm::distance(outermost, middle)) outermost = vertex.position;
    standIns.push_back(entry->second);
  }

  std::set<std::array<std::uint32_t, 3>> known;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    std::array corners{standIns[mesh.indices[i]], standIns[mesh.indices[i + 1]], standIns[mesh.indices[i + 2]]};
    // Turning the smallest corner to the front keeps the winding: 5 2 9 and 2 9 5 become the same
    // triangle, while one that faces the other way stays apart.
    std::ranges::rotate(corners, std::ranges::min_element(corners));
    const bool hasArea = corners[0] != corners[1] && corners[1] != corners[2] && corners[2] != corners[0];
    if (hasArea && known.insert(corners).second)
      coarse.indices.insert(coarse.indices.end(), corners.begin(), corners.end());
  }
  return coarse;
}

}  // namespace cove
