/*
 * Merges many placed meshes into one world-space vertex list and one index list. The constructor
 * walks the pieces once: each is either copied from an earlier merge, with its indices shifted to
 * their new place, or painted and sorted triangle by triangle. Triangles that face away and
 * triangles that face the sun gather in lists of their own and are appended at the end, when their
 * start tables become offsets into the shared index list. Painting a single mesh in its own space
 * shares the colour and normal helpers.
 */
#include "engine/draw/scenery_mesh.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace cove {
namespace {

/// Faces that look away by less than this cosine still count as facing the eye, since the wind may turn them.
constexpr float kFacingMargin = 0.08F;

Vec3 NormalOf(const MeshVertex& vertex) { return Vec3{vertex.normal[0], vertex.normal[1], vertex.normal[2]} / 127.0F; }

// Clamping first makes a share outside 0 to 1 saturate instead of wrapping around in the byte.
std::uint8_t ToByte(float share) { return static_cast<std::uint8_t>(std::lrint(std::clamp(share, 0.0F, 1.0F) * 255)); }

std::array<std::uint8_t, 4> ToBytes(Vec3 color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), 255}; }

void AppendVertices(const SceneryPiece& piece, std::vector<PaintedVertex>& vertices) {
  const glm::mat3 turn = glm::mat3_cast(piece.pose.rotation);
  const Vec3 tint{piece.tint.r, piece.tint.g, piece.tint.b};
  // The floor keeps the division below finite for a mesh that does not rise above its own origin.
  const float top = std::max(piece.mesh->bounds.max.y, 0.01F);
  for (const MeshVertex& vertex : piece.mesh->vertices) {
    // A normal is divided by the scale where a position is multiplied, so that it stays at right
    // angles to a stretched surface. The result is no longer a unit vector.
    const Vec3 slant = turn * (NormalOf(vertex) / piece.pose.scale);
    // A zero normal stays zero here instead of becoming NaN.
    const Vec3 normal = slant / std::max(glm::length(slant), 1e-6F);
    const glm::i8vec3 packed{normal * 127.0F};
    const float height = std::max(vertex.position.y / top, 0.0F);
    // The sway grows with the square of the height, so the foot stands still. The factor 127 / 255
    // undoes the scaling in ToByte: a sway of 1 gives 127 at the top and 32 at half the height.
    vertices.push_back({.position = piece.pose.position + turn * (piece.pose.scale * vertex.position),
                        .normal = {packed.x, packed.y, packed.z},
                        .motion = ToByte(height * height * piece.sway / PaintedVertex::kWidestSway * 127 / 255),
                        .color = ToBytes(piece.texture->Paint(vertex, normal.y) * tint)});
  }
}

// The line of sight points away from the eye and must be a unit vector for the margin to be a
// cosine. Scaling the margin by the length of the cross product saves normalising it, and a
// triangle without area counts as facing.
bool FacesEye(Vec3 a, Vec3 b, Vec3 c, Vec3 lineOfSight) {
  const Vec3 outward = glm::cross(b - a, c - a);
  return glm::dot(outward, lineOfSight) <= kFacingMargin * glm::length(outward);
}

std::uint32_t SizeOf(const auto& list) { return static_cast<std::uint32_t>(list.size()); }

}  // namespace

std::vector<PaintedVertex> PaintVertices(const Mesh& mesh, const Texture& texture) {
  std::vector<PaintedVertex> painted;
  painted.reserve(mesh.vertices.size());
  for (const MeshVertex& vertex : mesh.vertices) {
    painted.push_back(
        {vertex.position, vertex.normal, vertex.part, ToBytes(texture.Paint(vertex, NormalOf(vertex).y))});
  }
  return painted;
}

// The mesh and the texture compare by address. The sphere is left out because no merged vertex or
// triangle depends on it.
bool operator==(const SceneryPiece& a, const SceneryPiece& b) {
  return a.mesh == b.mesh && a.texture == b.texture && a.pose.position == b.pose.position &&
         a.pose.rotation == b.pose.rotation && a.pose.scale == b.pose.scale && a.tint == b.tint && a.sway == b.sway;
}

SceneryMesh::SceneryMesh(const std::vector<SceneryPiece>& pieces, Vec3 lineOfSight, Vec3 towardsSun,
                         const SceneryMesh* earlier, std::span<const SceneryPiece> earlierPieces)
    : lineOfSight(lineOfSight), towardsSun(towardsSun) {
  std::size_t vertexCount = 0;
  std::size_t indexCount = 0;
  for (const SceneryPiece& piece : pieces) {
    vertexCount += piece.mesh->vertices.size();
    indexCount += piece.mesh->indices.size();
  }
  vertices.reserve(vertexCount);
  indices.reserve(indexCount);

  // Where the vertices of each earlier piece begin, and which of them have been taken over.
  std::vector<std::uint32_t> earlierBases;
  std::vector<bool> taken;
  // The sorting of triangles depends on both directions, so they must match exactly. Otherwise the
  // bases stay empty, which tells findEarlier to find nothing.
  if (earlier != nullptr && earlier->lineOfSight == lineOfSight && earlier->towardsSun == towardsSun) {
    // There is one entry more than there are pieces, so that piece i spans entries i to i + 1:
    // meshes of 8, 4 and 6 vertices give 0, 8, 12, 18.
    earlierBases.push_back(0);
    for (const SceneryPiece& piece : earlierPieces)
      earlierBases.push_back(earlierBases.back() + SizeOf(piece.mesh->vertices));
    taken.resize(earlierPieces.size());
  }
  // This only moves forward from one search to the next, so both lists are walked once. It relies
  // on their order by z; a match already passed is not found, and that piece is worked out anew.
  std::size_t nextEarlier = 0;
  const auto findEarlier = [&](const SceneryPiece& piece) -> std::optional<std::size_t> {
    if (earlierBases.empty()) return std::nullopt;
    while (nextEarlier < earlierPieces.size() && earlierPieces[nextEarlier].sphere.center.z < piece.sphere.center.z) {
      ++nextEarlier;
    }
    // Pieces at the same z may come in any order, so this looks through all of them without moving
    // nextEarlier. Of two identical pieces, each claims an entry of its own.
    for (std::size_t i = nextEarlier;
         i < earlierPieces.size() && earlierPieces[i].sphere.center.z == piece.sphere.center.z; ++i) {
      if (!taken[i] && earlierPieces[i] == piece) return i;
    }
    return std::nullopt;
  };

  std::vector<std::uint32_t> backs;
  std::vector<std::uint32_t> lit;
  for (const SceneryPiece& piece : pieces) {
    frontStarts.push_back(SizeOf(indices));
    backStarts.push_back(SizeOf(backs));
    sunStarts.push_back(SizeOf(lit));
    const std::uint32_t base = SizeOf(vertices);

    if (const std::optional<std::size_t> same = findEarlier(piece)) {
      taken[*same] = true;
      const std::uint32_t from = earlierBases[*same];
      vertices.insert(vertices.end(), earlier->vertices.begin() + from,
                      earlier->vertices.begin() + earlierBases[*same + 1]);
      const auto copy = [&](std::uint32_t first, std::uint32_t end, std::vector<std::uint32_t>& side) {
        // With from at 12 and base at 40, index 14 becomes 42.
        for (std::uint32_t i = first; i < end; ++i) side.push_back(earlier->indices[i] - from + base);
      };
      // The finished start tables of the earlier mesh all point into its one index list, so the
      // three kinds are read from the same place.
      copy(earlier->frontStarts[*same], earlier->frontStarts[*same + 1], indices);
      copy(earlier->backStarts[*same], earlier->backStarts[*same + 1], backs);
      copy(earlier->sunStarts[*same], earlier->sunStarts[*same + 1], lit);
      continue;
    }

    AppendVertices(piece, vertices);
    // An odd number of negative scales mirrors the piece and reverses its winding. Swapping the
    // first two corners turns it back, so that the cross product in FacesEye still points
    // outwards.
    const bool mirrored = piece.pose.scale.x * piece.pose.scale.y * piece.pose.scale.z < 0;
    const std::vector<std::uint32_t>& own = piece.mesh->indices;
    for (std::size_t i = 0; i + 2 < own.size(); i += 3) {
      const std::uint32_t a = base + own[mirrored ? i + 1 : i];
      const std::uint32_t b = base + own[mirrored ? i : i + 1];
      const std::uint32_t c = base + own[i + 2];
      const Vec3 pa = vertices[a].position;
      const Vec3 pb = vertices[b].position;
      const Vec3 pc = vertices[c].position;
      auto& side = FacesEye(pa, pb, pc, lineOfSight) ? indices : backs;
      side.insert(side.end(), {a, b, c});
      // Light travels against towardsSun, hence the sign. This test is independent of the one
      // above, so a triangle can be listed twice.
      if (FacesEye(pa, pb, pc, -towardsSun)) lit.insert(lit.end(), {a, b, c});
    }
  }
  frontStarts.push_back(SizeOf(indices));
  backStarts.push_back(SizeOf(backs));
  sunStarts.push_back(SizeOf(lit));
  // Each table must be shifted before its list is appended, while the size of indices is still
  // where that list will begin. With 30 front and 12 back indices, back starts move by 30 and sun
  // starts by 42.
  for (std::uint32_t& start : backStarts) start += SizeOf(indices);
  indices.insert(indices.end(), backs.begin(), backs.end());
  for (std::uint32_t& start : sunStarts) start += SizeOf(indices);
  indices.insert(indices.end(), lit.begin(), lit.end());
}

}  // namespace cove
