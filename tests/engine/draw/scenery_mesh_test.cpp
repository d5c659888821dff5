/*
 * Merges a list of scenery pieces twice, once with an earlier merge to copy from and once from
 * nothing, and requires the same result. One earlier merge serves a table of cases, which change
 * the pieces, the line of sight or the sun. Helpers supply the mesh, the placed pieces and the
 * comparison.
 */
#include "engine/draw/scenery_mesh.h"

#include <cstring>

#include <gtest/gtest.h>

namespace cove {
namespace {

/// A roof of two triangles, one facing up and one facing down, so that a piece has faces on either side.
Mesh Roof() {
  Mesh mesh;
  const auto vertex = [](Vec3 position, std::int8_t up) {
    return MeshVertex{.position = position, .normal = {0, up, 0}, .part = 0, .color = {200, 100, 50}, .swatch = 0};
  };
  mesh.vertices = {vertex({0, 1, 0}, 127),  vertex({1, 1, 0}, 127),  vertex({0, 1, 1}, 127),
                   vertex({0, 0, 0}, -127), vertex({0, 0, 1}, -127), vertex({1, 0, 0}, -127)};
  // For 0, 2, 1 the edges are +z and +x, whose cross product is +y; 3, 5, 4 gives -y. The winding
  // thus agrees with the normals.
  mesh.indices = {0, 2, 1, 3, 5, 4};
  mesh.bounds = {{0, 0, 0}, {1, 1, 1}};
  return mesh;
}

// The piece keeps the addresses of both arguments, so they must outlive it. A negative xScale
// mirrors it.
SceneryPiece PieceAt(const Mesh& mesh, const Texture& texture, float z, float xScale = 1) {
  SceneryPiece piece{.mesh = &mesh, .texture = &texture, .pose = {.position = {0, 0, z}, .scale = {xScale, 1, 1}}};
  piece.sphere = Sphere::Around(mesh.bounds, piece.pose);
  return piece;
}

void ExpectSame(const SceneryMesh& merged, const SceneryMesh& fresh) {
  ASSERT_EQ(merged.vertices.size(), fresh.vertices.size());
  // memcmp reads the same number of bytes from both sides, so the size assertion must come first.
  // Comparing bytes lets no rounding difference through.
  EXPECT_EQ(std::memcmp(merged.vertices.data(), fresh.vertices.data(), fresh.vertices.size() * sizeof(PaintedVertex)),
            0);
  EXPECT_EQ(merged.indices, fresh.indices);
  EXPECT_EQ(merged.frontStarts, fresh.frontStarts);
  EXPECT_EQ(merged.backStarts, fresh.backStarts);
  EXPECT_EQ(merged.sunStarts, fresh.sunStarts);
}

TEST(SceneryMeshTest, CopiesWhatAnEarlierMergeHeldOfTheSamePiecesExactly) {
  const Mesh roof = Roof();
  // Equal to roof in content but at another address.
  const Mesh other = Roof();
  const Texture texture;
  const Vec3 down{0, -1, 0};
  const Vec3 sun = glm::normalize(Vec3{1, 2, 1});
  // The first two pieces are identical, and the third is mirrored, which reverses its winding.
  const std::vector<SceneryPiece> before{PieceAt(roof, texture, 0), PieceAt(roof, texture, 0),
                                         PieceAt(roof, texture, 2, -1), PieceAt(roof, texture, 4)};
  const SceneryMesh earlier(before, down, sun);

  const struct {
    std::string_view change;
    std::vector<SceneryPiece> pieces;
    Vec3 lineOfSight;
    Vec3 towardsSun;
  } cases[] = {
      {"none", before, down, sun},
      {"one moved", {before[0], before[1], before[2], PieceAt(roof, texture, 5)}, down, sun},
      {"one gone", {before[0], before[2], before[3]}, down, sun},
      {"one added",
       {PieceAt(other, texture, -1), before[0], before[1], PieceAt(roof, texture, 1), before[2], before[3]},
       down,
       sun},
      {"one mirrored back", {before[0], before[1], PieceAt(roof, texture, 2), before[3]}, down, sun},
      {"another eye", before, {0, 1, 0}, sun},
      {"another sun", before, down, -sun},
  };
  for (const auto& [change, pieces, lineOfSight, towardsSun] : cases) {
    SCOPED_TRACE(change);
    ExpectSame(SceneryMesh(pieces, lineOfSight, towardsSun, &earlier, before),
               SceneryMesh(pieces, lineOfSight, towardsSun));
  }
}

}  // namespace
}  // namespace cove
