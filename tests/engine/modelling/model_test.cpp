/*
 * Writes small Lua models into the test's files, starts the engine on them and examines the meshes
 * that come out. Most tests go through MeshOf, and several then split the mesh into triangles to
 * measure volume, area, normals or paint. Others look at parts and their pivots, at building from
 * several threads, and at the messages of models that must not load.
 */
#include "engine/modelling/model.h"

#include <cmath>
#include <thread>
#include <vector>

#include "engine/content/content.h"
#include "engine/draw/material.h"
#include "engine/draw/meshes_ahead.h"
#include "engine/modelling/water.h"
#include "engine/motion/spline.h"
#include "support/engine_test.h"

namespace cove {
namespace {

using testing::HasSubstr;

// Describe replaces the one model file, and MeshOf also starts the engine on it, so a test can
// call MeshOf repeatedly with different shapes.
class ModelTest : public EngineTest {
 protected:
  void Describe(const std::string& shapes) {
    files["models/test.lua"] = "local shapes = require 'lib.shapes'\nreturn Model { " + shapes + " }";
  }
  // The reference leads into the current content, so callers finish with it, or copy what they
  // need, before the next Start.
  const Mesh& MeshOf(const std::string& shapes) {
    Describe(shapes);
    Start();
    return Content::Current().FindAsset<Model>("test")->GetMesh();
  }
};

// Corners are kept in index order, because the winding decides which way Area points. The third
// vertex is kept whole so that tests can read the normal and paint of the face from it.
struct Triangle {
  Vec3 a, b, c;
  MeshVertex last;

  // The length is the area, and the direction is that from which a, b, c run counter-clockwise.
  Vec3 Area() const { return glm::cross(b - a, c - a) / 2.0F; }
};

std::vector<Triangle> TrianglesOf(const Mesh& mesh) {
  std::vector<Triangle> triangles;
  // The lookup of the vertex is checked and throws on a bad index, but the index itself is read
  // unchecked, so the count of indices must be a multiple of three.
  const auto at = [&](std::size_t i) { return mesh.vertices.at(mesh.indices[i]); };
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    triangles.push_back({at(i).position, at(i + 1).position, at(i + 2).position, at(i + 2)});
  }
  return triangles;
}

TEST_F(ModelTest, SolidsAreClosedAndFaceOutward) {
  // The volumes follow from plain geometry. Four sides at radius 1 make a square with a diagonal
  // of 2 and an area of 2, so a height of 3 gives 6, or 2 when it tapers to a point. The loft from
  // (0, 0, 0) to (0, 3, 4) is 5 long and gives 10. A bevel of 1 on a box of 2 leaves an octahedron
  // of 4/3.
  const std::pair<std::string, float> volumes[] = {
      {"box { size = { 1, 2, 3 } }", 6},
      {"box { size = 2, bevel = 1 }", 4.0F / 3},
      {"shapes.roof { size = { 2, 1, 2 } }", 2},
      {"mirror { box { size = 1, position = { 2, 0, 0 } } }", 2},
      {"lathe { sides = 4, { 1, 0 }, { 1, 3 } }", 6},
      {"lathe { sides = 4, { 0, 3 }, { 1, 0 } }", 2},
      {"lathe { sides = 2, arc = { 0, 180 }, { 1, 0 }, { 1, 3 } }", 3},
      {"lathe { sides = 1, arc = { 0, 90 }, { 1, 0 }, { 1, 1 }, { 2, 1 }, { 2, 0 }, { 1, 0 } }", 1.5F},
      {"loft { sides = 4, smooth = 3, { 0, 0, 0, 1 }, { 0, 3, 4, 1 } }", 10},
      {"loft { sides = 4, ridge = true, { 0, 2, 0, 1, 2 }, { 0, 0, 0, 1, 2 } }", 8},
      {"sweep { path = { { 0, 0, 0 }, { 5, 0, 0 } }, profile = shapes.rectangle(1, 2) }", 10},
      {"extrude { height = 2, { 0, 0 }, { 0, 2 }, { 1, 2 }, { 1, 1 }, { 2, 1 }, { 2, 0 } }", 6},
      {"shapes.plate { thickness = 1, grow = 1, points = shapes.rectangle(1, 1) }", 9},
  };
  for (const auto& [shape, expected] : volumes) {
    float volume = 0;
    Vec3 openings{0};
    for (const Triangle& triangle : TrianglesOf(MeshOf(shape))) {
      // This is the signed volume of the tetrahedron between the origin and the triangle. Over a
      // closed surface that faces outward the sum is the volume; facing inward, it would be
      // negative.
      volume += glm::dot(triangle.a, triangle.Area()) / 3;
      // Area vectors of a closed surface cancel out, so a remainder means a hole or a flipped
      // face.
      openings += triangle.Area();
      const auto [x, y, z] = triangle.last.normal;
      // Normals are stored as small integers with a length near 127, so more than 125 allows a
      // tilt of about ten degrees.
      EXPECT_GT(glm::dot(Vec3(x, y, z), glm::normalize(triangle.Area())), 125) << shape;
    }
    EXPECT_NEAR(volume, expected, 1e-3) << shape;
    EXPECT_NEAR(glm::length(openings), 0, 1e-3) << shape;
  }
}

TEST_F(ModelTest, GroupsAndUsedModelsPlaceWhatTheyHold) {
  files["models/beam.lua"] = "return Model { part 'lost' { box { size = { 1, 1, 4 } } } }";
  const Mesh& mesh = MeshOf("group { position = { 10, 0, 0 }, scale = 2, use 'beam' { rotation = 90 } }");
  // The beam's length of 4 turns onto x and doubles to 8, centred on 10, which gives 6 to 14. Its
  // width of 1 becomes -1 to 1 in z.
  EXPECT_LT(glm::distance(mesh.bounds.min, Vec3(6, 0, -1)), 1e-4);
  EXPECT_LT(glm::distance(mesh.bounds.max, Vec3(14, 2, 1)), 1e-4);
  // The part named inside the used model does not become a part here; only the root remains.
  EXPECT_EQ(mesh.parts.size(), 1);
}

TEST_F(ModelTest, PartsNestMirrorAndShareALoft) {
  const Mesh& mesh = MeshOf(R"(part "body" {
    mirror { part "legR" { pivot = { 2, 1, 0 }, box { size = 1, position = { 2, 0, 0 } } } },
    part "neck" {},
    loft { { 0, 0, 0, 1 }, { 0, 0, 5, 1, part = "neck" } },
  })");
  // The five are the root, body, legR, its mirrored twin legL, and neck.
  ASSERT_EQ(mesh.parts.size(), 5);
  EXPECT_EQ(mesh.parts[3].name, "legL");
  EXPECT_EQ(mesh.parts[3].pivot, Vec3(-2, 1, 0));
  EXPECT_EQ(mesh.parts[3].parent, 1);
  for (const MeshVertex& vertex : mesh.vertices) {
    const Vec3 at = vertex.position;
    // The leg boxes span 1.5 to 2.5 on either side, while the loft stays within 1 of the axis, so
    // 1.1 separates them. Of the loft, only the ring at z = 5 belongs to the neck.
    EXPECT_EQ(mesh.parts[vertex.part].name, at.x > 1.1F ? "legR" : at.x < -1.1F ? "legL" : at.z > 4 ? "neck" : "body");
  }
}

TEST_F(ModelTest, AMeshIsBuiltOnceWhateverThreadsAskForIt) {
  const std::string lathe = "lathe { sides = 24, { 1, 0 }, { 0.5, 1 }, { 1, 2 }, { 0, 3 } }";
  // The count is copied out because the next Start replaces the content.
  const std::size_t oneLathe = MeshOf(lathe).indices.size();
  Describe("each({ 0, 1, 2, 3, 4, 5, 6, 7 }, function(i) return group { position = { i, 0, 0 }, " + lathe + " } end)");
  Start();
  const Model& model = *Content::Current().FindAsset<Model>("test");
  MeshesAhead ahead;
  ahead.Start();
  // Sized up front, since each thread writes through a reference to its own element.
  std::vector<const Mesh*> meshes(8);
  {
    // The threads join when this scope closes, so the pointers are all written before they are
    // read.
    std::vector<std::jthread> askers;
    for (const Mesh*& mesh : meshes) askers.emplace_back([&mesh, &model] { mesh = &model.GetMesh(); });
  }
  ahead.Wait();
  // Built twice, it would hold its triangles twice or more.
  EXPECT_EQ(model.GetMesh().indices.size(), 8 * oneLathe);
  for (const Mesh* mesh : meshes) EXPECT_EQ(mesh, &model.GetMesh());
}

TEST_F(ModelTest, EachFaceHasItsOwnPaint) {
  const Mesh& mesh = MeshOf(R"(paint = hide { back = "@leaf*0.5", belly = "ff0000" },
    loft { sides = 4, smooth = 4, { 0, 0, 0, 1 }, { 0, 0, 8, 1 } })");
  for (const Triangle& triangle : TrianglesOf(mesh)) {
    const bool belly = triangle.last.normal[1] < -100;
    // A plain colour carries swatch 0 and its own channel value, ff as 255. The swatch paint
    // carries the swatch's number, with its factor of 0.5 stored as 64.
    EXPECT_EQ(triangle.last.swatch, belly ? 0 : FindSwatch("leaf").value());
    EXPECT_EQ(triangle.last.color[0], belly ? 255 : 64);
  }
}

TEST_F(ModelTest, ContentMeasuresTheSplineThatTheEngineFollows) {
  const Mesh& mesh = MeshOf(R"(each(require("lib.spline").frames({ closed = true, bank = 30,
      { 0, 0, 0 }, { 9, 4, 0 }, { 9, 1, 12 } }, 9, 2, 1), function(frame, index)
    return part("p" .. index) { pivot = frame.position }
  end))");
  const Spline spline({{{0, 0, 0}}, {{9, 4, 0}}, {{9, 1, 12}}}, true, 30);
  ASSERT_GT(mesh.parts.size(), 3);
  for (std::size_t i = 1; i < mesh.parts.size(); ++i) {
    // Part 0 is the root, so frame i - 1 belongs to part i. The curve is closed, so n frames sit
    // at shares 0 to (n - 1) / n, and share 1 would repeat the first. The offsets 2 and 1 in the
    // Lua call are the steps to the right and up.
    const SplineFrame frame = spline.At(static_cast<float>(i - 1) / static_cast<float>(mesh.parts.size() - 1));
    EXPECT_LT(glm::distance(mesh.parts[i].pivot, frame.position + 2.0F * frame.Right() + frame.up), 1e-3);
  }
}

TEST_F(ModelTest, WaterKnowsItsDistanceFromTheShore) {
  for (const auto& [kind, outward] : {std::pair{"sea", 1.0F}, std::pair{"lake", -1.0F}}) {
    const Mesh& mesh = MeshOf(std::string(kind) + " { points = shapes.circle(20, 90) }");
    for (const MeshVertex& vertex : mesh.vertices) {
      // The shore is a circle of radius 20. A sea vertex 25 from the centre is 5 from the shore,
      // and a lake vertex at the centre is 20; on the shore it is 0.
      const float distance = std::clamp(outward * (glm::length(vertex.position) - 20), 0.0F, 31.9F);
      ASSERT_NEAR(vertex.color[0] / WaterShape::kShoreSteps, distance, 0.15) << kind;
    }
    float area = 0;
    // Only the upward share of each triangle counts, which gives the area as seen from above.
    for (const Triangle& triangle : TrianglesOf(mesh)) area += triangle.Area().y;
    const float circle = glm::pi<float>() * 20 * 20;
    const Vec3 size = mesh.bounds.max - mesh.bounds.min;
    // The sea is its bounding rectangle less the circle, held to a quarter of the circle's area;
    // the lake must match the circle within 5.
    EXPECT_NEAR(area, outward > 0 ? size.x * size.z - circle : circle, outward > 0 ? circle / 4 : 5) << kind;
  }
}

TEST_F(ModelTest, FaultsStopTheStart) {
  const std::pair<std::string, std::string> cases[] = {
      {"box { size = 1, bevle = 1 }", "bevle"},
      {"loft { { 0, 0, 0, 1 } }", "at least 2 points"},
      {"loft { { 0, 0, 0 }, { 0, 1, 0 } }", "one or two radii"},
      {"loft { { 0, 0, 0, 1 }, { 0, 1, 0, 1, part = 'neck' } }", "\"neck\""},
      {"box { size = 1, paint = '@leaf*dark' }", "swatch"},
      {"extrude { { 0, 0 }, { 1, 1 }, { 2, 2 } }", "encloses nothing"},
      {"object 'Thing' {}", "a shape"},
      {"use 'test' {}", "cannot use itself"},
  };
  for (const auto& [shape, fault] : cases) {
    Describe(shape);
    // The message must name the file as well as the fault, so that whoever wrote the model can
    // find it.
    EXPECT_THAT(StartFault(""), testing::AllOf(HasSubstr("models/test.lua"), HasSubstr(fault)));
  }
}

}  // namespace
}  // namespace cove
