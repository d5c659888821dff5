/*
 * Simplifies meshes and measures what is lost: how far corners stray from the old faces, how much
 * area goes, and whether colours and parts survive. The meshes come from models written in Lua,
 * and helper functions break them into triangles to compare. The last test goes through
 * DetailLevels, which makes the simpler meshes in the background, so it asks, waits and asks
 * again.
 */
#include "engine/draw/detail_mesh.h"

#include <set>

#include "engine/content/content.h"
#include "engine/modelling/model.h"
#include "support/engine_test.h"

namespace cove {
namespace {

class DetailMeshTest : public EngineTest {
 protected:
  const Mesh& MeshOf(const std::string& shapes) {
    files["models/test.lua"] = "local shapes = require 'lib.shapes'\nreturn Model { " + shapes + " }";
    Start();
    return Content::Current().FindAsset<Model>("test")->GetMesh();
  }
};

// Both methods rest on the cross product of two sides, which points along the normal and is twice
// as long as the area.
struct Triangle {
  std::array<Vec3, 3> corners;
  MeshVertex look;

  Vec3 Normal() const { return glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0])); }
  float Area() const { return glm::length(glm::cross(corners[1] - corners[0], corners[2] - corners[0])) / 2; }
};

std::vector<Triangle> TrianglesOf(const Mesh& mesh) {
  std::vector<Triangle> triangles;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const auto at = [&](std::size_t k) { return mesh.vertices.at(mesh.indices[i + k]); };
    EXPECT_TRUE(at(0).part == at(2).part && at(1).part == at(2).part) << "a face across parts";
    // The third corner stands for the look of the whole face, here and in ColoursOf.
    triangles.push_back({{at(0).position, at(1).position, at(2).position}, at(2)});
  }
  return triangles;
}

/// How far the farthest corner of `coarse` lies from the plane of the nearest face of `fine`.
float Stray(const Mesh& fine, const Mesh& coarse) {
  const std::vector<Triangle> faces = TrianglesOf(fine);
  float farthest = 0;
  for (const MeshVertex& vertex : coarse.vertices) {
    // Stays this large if no face is near, so a corner that has left the shape altogether fails
    // any tolerance.
    float nearest = FLT_MAX;
    for (const Triangle& face : faces) {
      const Vec3 middle = (face.corners[0] + face.corners[1] + face.corners[2]) / 3.0F;
      // A plane has no end, so that of a face on the far side could pass close to the corner by
      // chance.
      if (glm::distance(middle, vertex.position) > 1) continue;
      nearest = std::min(nearest, std::abs(glm::dot(vertex.position - face.corners[0], face.Normal())));
    }
    farthest = std::max(farthest, nearest);
  }
  return farthest;
}

float AreaOf(const Mesh& mesh) {
  float area = 0;
  for (const Triangle& face : TrianglesOf(mesh)) area += face.Area();
  return area;
}

std::set<std::array<std::uint8_t, 4>> ColoursOf(const Mesh& mesh) {
  std::set<std::array<std::uint8_t, 4>> colours;
  for (const Triangle& face : TrianglesOf(mesh)) {
    // The swatch is part of the key, so two faces of equal colour that a texture may restyle
    // differently count as two.
    colours.insert({face.look.color[0], face.look.color[1], face.look.color[2], face.look.swatch});
  }
  return colours;
}

TEST_F(DetailMeshTest, AWiderToleranceLeavesFewerTrianglesWithinIt) {
  const Mesh& ball = MeshOf("shapes.ball { radius = 1, sides = 16, rows = 8, paint = 'ff0000' }");
  std::size_t before = ball.indices.size();
  for (const float tolerance : {0.08F, 0.2F, 0.4F}) {
    const Mesh coarse = Simplify(ball, tolerance);
    EXPECT_LT(coarse.indices.size(), before) << tolerance;
    // The extra hundredth allows for rounding.
    EXPECT_LE(Stray(ball, coarse), tolerance * 1.01F) << tolerance;
    // Each step has to save triangles over the one before it, not just over the full ball.
    before = coarse.indices.size();
  }
}

/// Thin shapes must not fold flat, colours must keep their borders, and parts must stay apart, so that what is far away
/// looks the same.
TEST_F(DetailMeshTest, KeepsThicknessColoursAndParts) {
  const std::string shapes[] = {
      "box { size = { 6, 0.2, 0.2 }, bevel = 0.04 }, box { position = { 0, 1, 0 }, size = { 0.15, 2, 0.15 } }",
      "lathe { sides = 16, paint = stripes { 'ff0000', 'ffffff' }, { 1, 0 }, { 1.1, 1 }, { 0, 1.4 } }",
      "part 'arm' { pivot = { 0, 1, 0 }, loft { sides = 12, { 0, 1, 0, 0.3 }, { 0, 1, 2, 0.3 } } },"
      "loft { sides = 12, { 0, 0, 0, 0.3 }, { 0, 1, 0, 0.3 } }",
      "extrude { twoSided = true, { 0, 0 }, { 0.04, 1 }, { 0.08, 0 } }",
  };
  for (const std::string& shape : shapes) {
    const Mesh& fine = MeshOf(shape);
    const Mesh coarse = Simplify(fine, 0.05F);
    EXPECT_LE(Stray(fine, coarse), 0.0501F) << shape;
    // Stray looks only at the corners that remain, so a side that has vanished or folded flat
    // shows up here instead.
    EXPECT_NEAR(AreaOf(coarse), AreaOf(fine), 0.1F * AreaOf(fine)) << shape;
    EXPECT_EQ(ColoursOf(coarse), ColoursOf(fine)) << shape;
    EXPECT_EQ(coarse.parts.size(), fine.parts.size()) << shape;
  }
}

TEST_F(DetailMeshTest, EachLevelIsMadeOnceAndOnlyWhereItPays) {
  const Mesh& ball = MeshOf("shapes.ball { radius = 1, sides = 16, rows = 8 }");
  DetailLevels levels;
  EXPECT_EQ(&levels.For(ball, 1000), &ball) << "close up";
  // Only asks for the simpler mesh. It is made in the background, and Wait lets the next call find
  // it.
  levels.For(ball, 5);
  levels.Wait();
  const Mesh& far = levels.For(ball, 5);
  EXPECT_LT(far.indices.size(), ball.indices.size());
  // The same address means that the level was kept and not made a second time.
  EXPECT_EQ(&levels.For(ball, 5), &far);
  levels.For(ball, 2);
  levels.Wait();
  // A smaller second argument asks for a coarser mesh, a level of its own beside the first.
  EXPECT_LT(levels.For(ball, 2).indices.size(), far.indices.size());
}

}  // namespace
}  // namespace cove
