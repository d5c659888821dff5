/*
 * Builds draw lists from small scenes and checks what is in them: batches of moving models, merged
 * scenery and the shadows of both. Show starts a scene under a fixed camera, and each Build turns
 * the scene as it stands into a list, keeping what it can from the one before. Merging and
 * simplifying go on in other threads, so tests that need the final result use Settled, while
 * others look at the lists in between. Equal pointers in two lists mean that something was kept,
 * and counts of triangles show what was left out.
 */
#include "engine/draw/draw_list.h"

#include "engine/content/content.h"
#include "engine/draw/camera.h"
#include "engine/draw/model_renderer.h"
#include "engine/draw/sun_view.h"
#include "engine/draw/water_settings.h"
#include "support/engine_test.h"

namespace cove {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

/// A camera that looks straight down on x from -18 to 18 and z from -32 to 32.
class DrawListTest : public EngineTest {
 protected:
  // The crate and the doll have fixed colours, while the bush takes its own from the palette, so a
  // texture such as winter can restyle the bush alone.
  DrawListTest() {
    files["models/things.lua"] = R"(return {
      crate = Model { box { size = 1, paint = "ff0000" } },
      bush = Model { box { size = 1, paint = require("lib.palette").leaf } },
      doll = Model { part "head" { pivot = { 0, 0, 0 },
                                   require("lib.shapes").ball { radius = 1, sides = 16, rows = 12, paint = "ff0000" } } },
    })";
    files["data/textures/winter.lua"] = R"(return Texture { snow = 0.5, swatches = { leaf = "0000ff" } })";
  }

  void Show(std::string_view objects) {
    // With no objects the text ends in a comma, which Lua allows in a list.
    Start(fmt::format(R"(object "Eye" {{ position = {{ 0, 90, 0 }}, rotation = {{ 90, 0, 0 }},
                                         Camera {{ orthographicSize = 32 }} }}, {})",
                      objects));
  }
  std::vector<std::size_t> BatchSizes() {
    std::vector<std::size_t> sizes;
    for (const ModelBatch* batch : builder.Build().models) sizes.push_back(batch->ModelCount());
    return sizes;
  }
  /// The list once what a change set going on other threads is done.
  const DrawList& Settled() {
    // This Build notices the changes and starts the work; the one after the wait picks up the
    // results.
    builder.Build();
    builder.WaitForDetail();
    return builder.Build();
  }
  static std::uint32_t Triangles(const std::vector<SceneryRun>& runs) {
    std::uint32_t indices = 0;
    for (const SceneryRun& run : runs) indices += run.indexCount;
    return indices / 3;
  }

  DrawListBuilder builder;
};

TEST_F(DrawListTest, BatchesModelsOfOneLookWithTheSeeThroughLast) {
  Show(R"(object "Ghost" { model("things/crate", { tint = "ffffff80" }) },
          object "A" { model "things/crate" }, object "Bush" { model "things/bush" },
          object "B" { model("things/crate", { tint = "00ff00" }) }, object "C" { model "things/crate" })");
  // A tint is not part of a look, so the green crate shares a batch with the other two. The bush
  // has its own mesh, and the half clear ghost has to follow whatever is solid.
  EXPECT_THAT(BatchSizes(), ElementsAre(3, 1, 1));
  EXPECT_TRUE(builder.Build().models.back()->look.seeThrough);

  Named<ModelRenderer>("A").SetMainTexture(*Content::Current().FindAsset<Texture>("winter"));
  // A now has a texture of its own, which splits the three crates into one and two.
  EXPECT_THAT(BatchSizes(), ElementsAre(1, 1, 2, 1));
}

TEST_F(DrawListTest, LeavesOutWhatCannotBeSeen) {
  // The view ends at x = 18 and a crate reaches 0.5 to each side: at 18.3 its edge is at 17.8 and
  // in view, at 22 it is at 21.5 and out. Ten times as large, it reaches back to 17.
  const std::pair<std::string_view, bool> cases[] = {
      {R"(position = { 18.3, 0, 0 }, model "things/crate")", true},
      {R"(position = { 22, 0, 0 }, model "things/crate")", false},
      {R"(position = { 22, 0, 0 }, scale = 10, model "things/crate")", true},
      {R"(position = { 0, 20, 40 }, model "things/crate")", true},  // by its shadow
      {R"(position = { 0, 20, 40 }, model("things/crate", { shadow = false }))", false},
      {R"(scale = 0, model "things/crate")", false},
      {R"(active = false, model "things/crate")", false},
      {R"(model("things/crate", { enabled = false }))", false},
      {R"(Canvas {}, object "Among widgets" { model "things/crate" })", false}};
  for (const auto& [fields, drawn] : cases) {
    Show(fmt::format("object \"Thing\" {{ {} }}", fields));
    // A new builder for each case, so that nothing kept from the case before can be taken for a
    // result.
    DrawListBuilder fresh;
    const DrawList& list = fresh.Build();
    // What is only a small caster is not among the models, so either place counts as drawn.
    EXPECT_EQ(!list.models.empty() || !list.smallCasters->indices.empty(), drawn) << fields;
  }
}

TEST_F(DrawListTest, PosesPartsByTheAnimatorAbove) {
  Show(R"(object "Doll" { position = { 2, 0, 0 }, animate(Clip { shift("head", { 0, 3, 0 }) }),
                          object "Body" { model "things/doll" } })");
  Frames(2);
  const std::vector<Vec4>& rows = builder.Build().models.at(0)->rows;
  // One row comes first and then three for each part; the doll has its root and its head, so 1 + 2
  // * 3 = 7.
  ASSERT_EQ(rows.size(), 7);
  EXPECT_EQ(Vec3(rows[1].w, rows[2].w, rows[3].w), Vec3(2, 0, 0));
  // The last column of a part's three rows is its position: the doll stands at x = 2 and the clip
  // lifts its head by 3.
  EXPECT_EQ(Vec3(rows[4].w, rows[5].w, rows[6].w), Vec3(2, 3, 0));
}

TEST_F(DrawListTest, SmallModelsCastCoarseShadowsExceptInACloseUp) {
  Show(R"(each({ -5, 5 }, function(x)
            return object "Doll" { position = { x, 0, 0 }, model "things/doll", animate(Clip { shift("head", { 0, 3, 0 }) }) }
          end))");
  Frames(2);
  const DrawList& first = builder.Build();
  // The two have to differ: if both held, the doll would cast its shadow twice, and if neither
  // did, it would have none.
  EXPECT_NE(first.models.at(0)->look.castsShadow, !first.smallCasters->indices.empty())
      << "by itself until its coarse copy is ready, then by that";
  const DrawList& far = Settled();
  EXPECT_FALSE(far.models.at(0)->look.castsShadow);
  // Both dolls together take fewer corners than the full mesh of one.
  EXPECT_LT(far.smallCasters->indices.size(), far.models[0]->look.mesh->indices.size());
  for (const float x : {-5.0F, 5.0F}) {
    const auto isOfThatDoll = [&](std::uint32_t index) {
      // The clip holds the head at a height of 3, and its radius is 1; the rest is for rounding.
      return glm::distance(far.smallCasters->positions.at(index), Vec3{x, 3, 0}) < 1.01F;
    };
    // Half of the corners belong to each doll, so neither is missing or merged in twice.
    EXPECT_EQ(2 * std::ranges::count_if(far.smallCasters->indices, isOfThatDoll),
              std::ssize(far.smallCasters->indices));
  }
  EXPECT_FALSE(far.smallCasters->indices.empty());

  // From 32 to 10 everything looks about three times as large, so the coarse shadow would show.
  Camera::Main()->orthographicSize = 10;
  const DrawList& near = builder.Build();
  EXPECT_TRUE(near.models.at(0)->look.castsShadow);
  EXPECT_TRUE(near.smallCasters->indices.empty());
}

TEST_F(DrawListTest, SceneryThatKeepsMovingIsMergedOnlyOnceItRests) {
  Show(R"(object "Crate" { model("things/crate", { static = true }) })");
  const auto grow = [this] {
    Named("Crate").SetLocalScale(Named("Crate").LocalScale() + 0.1F);
    Frames(1);
    return builder.Build().shadows;
  };
  grow();
  grow();
  // The first changes may still lead to new shadows. By the third the crate counts as moving, and
  // from then on further changes must leave the still shadows alone.
  const auto shadows = grow();
  EXPECT_EQ(grow(), shadows);
  EXPECT_THAT(BatchSizes(), ElementsAre(1));

  // A little over a second without a change, after which the crate is scenery again.
  Frames(61);
  EXPECT_TRUE(builder.Build().models.empty());
  EXPECT_EQ(builder.Build().scenery.size(), 1);
}

TEST_F(DrawListTest, MergesSceneryAndDrawsOnlyWhatFacesTheCameraInView) {
  Show(R"(object "Row" { copies("things/crate", { { position = { 1, 0, 200 } }, { position = { 1, 0, 5 } },
                                                  { position = { 200, 0, 0 } } }) },
          object "Mirrored" { position = { 3, 0, 0 }, scale = { -1, 1, 1 }, model("things/bush", { static = true }) })");
  const DrawList& list = builder.Build();
  EXPECT_TRUE(list.models.empty());
  ASSERT_EQ(list.scenery.size(), 1);
  // Two of the four boxes are in view. Each has 12 triangles and loses the two of its underside,
  // which a camera looking straight down cannot see.
  EXPECT_EQ(Triangles(list.scenery), 2 * 10);
  const SceneryRun& run = list.scenery[0];
  // Steps through the third corner of each triangle, whose normal stands for the face.
  for (std::uint32_t last = 2; last < run.indexCount; last += 3) {
    EXPECT_GE(run.mesh->vertices[run.mesh->indices[run.firstIndex + last]].normal[1], 0);
  }

  Named("Eye").SetRotation(FromEuler({80, 0, 0}));
  // At least both boxes whole, since faces sorted out for the old direction could be seen from the
  // new one.
  EXPECT_GE(Triangles(builder.Build().scenery), 2 * 12) << "all faces while the camera turns";
}

TEST_F(DrawListTest, KeepsSceneryAndItsShadowsUntilTheyChange) {
  Show(R"(object "West" { position = { -10, 0, 0 }, model("things/crate", { static = true }) },
          object "East" { position = { 10, 0, 0 }, model("things/crate", { static = true }) },
          object "Walker" { model "things/doll" })");
  // A copy, because Build returns a reference and the list is compared with later ones.
  const DrawList first = builder.Build();
  Named("Walker").SetPosition({3, 0, 3});
  Named("Eye").SetPosition({1, 90, 1});
  // The walker is no scenery, and the camera has moved too little to need other shadows.
  EXPECT_EQ(builder.Build().shadows, first.shadows);

  Named("East").SetLocalScale(Vec3{2});
  const DrawList grown = Settled();
  // West lies in another strip than East, so its merged mesh is the same object as before, and
  // only East's is made anew.
  EXPECT_EQ(grown.scenery.at(0).mesh, first.scenery.at(0).mesh);
  EXPECT_NE(grown.scenery.at(1).mesh, first.scenery.at(1).mesh);
  EXPECT_NE(grown.shadows, first.shadows);

  Named("West").SetActive(false);
  EXPECT_EQ(Triangles(Settled().shadows->casters), 6) << "the three sides of the crate that the sun sees";
}

TEST_F(DrawListTest, SceneryThatMovesToAnotherStripLeavesTheOneItWasIn) {
  Show(R"(object "West" { position = { -10, 0, 0 }, model("things/crate", { static = true }) },
          object "East" { position = { 10, 0, 0 }, model("things/crate", { static = true }) })");
  const DrawList& before = Settled();
  ASSERT_EQ(before.scenery.size(), 2);
  // Counted now, because `before` refers to the builder's list, which a later Build may change.
  const std::uint32_t both = Triangles(before.scenery);
  const std::uint32_t casters = Triangles(before.shadows->casters);

  Named("West").SetPosition({12, 0, 0});
  const DrawList& after = Settled();
  ASSERT_EQ(after.scenery.size(), 1) << "one strip holds both";
  // The same number as before: a crate left behind in the old strip would add to it, and one lost
  // on the way would take from it.
  EXPECT_EQ(Triangles(after.scenery), both);
  EXPECT_EQ(Triangles(after.shadows->casters), casters);
}

TEST_F(DrawListTest, ChangedSceneryIsDrawnPieceByPieceUntilMergedAgainAndItsShadowsAreListedFromTheMerges) {
  // Enough crates that merging them takes a while, all in view.
  Show(R"(object "Field" { copies("things/crate", (function()
    local places = {}
    for x = -12, 12, 1.5 do for z = -24, 24, 1.5 do places[#places + 1] = { position = { x, 0, z } } end end
    return places
  end)(), { static = true }) })");
  // From -12 to 12 in steps of 1.5 there are 17 places, and from -24 to 24 there are 33, so 561
  // crates.
  constexpr std::uint32_t kCrates = 17 * 33;
  const DrawList& first = Settled();
  const std::uint32_t facing = Triangles(first.scenery) / kCrates;
  // The division above drops any remainder, so this makes sure that every crate shows the same
  // number of faces.
  ASSERT_EQ(facing * kCrates, Triangles(first.scenery));
  const auto shadowsBefore = first.shadows;

  Named("Field").SetLocalPosition({0.5F, 0, 0});
  std::vector<std::shared_ptr<const StillShadows>> shadows;
  for (int frame = 0; frame < 100; ++frame) {
    // And again while the first change is being merged, which is then of no more use.
    if (frame == 1) Named<ModelRenderer>("Field").SetTint({.r = 0.5F});
    const DrawList& list = builder.Build();
    // Crates whose merge is out of date are drawn one by one as models until the new merge is
    // ready.
    std::size_t standIns = 0;
    for (const ModelBatch* batch : list.models) {
      standIns += batch->ModelCount();
      EXPECT_FALSE(batch->look.castsShadow) << "their shadows are the still ones";
    }
    // A crate in both places would be drawn twice and one in neither would vanish for a frame;
    // both change the sum.
    EXPECT_EQ(Triangles(list.scenery) / facing + standIns, kCrates) << "each crate once, merged or not";
    shadows.push_back(list.shadows);
    // Not in frame 0, because the second change is made in frame 1 and has to be followed through
    // as well.
    if (standIns == 0 && frame > 0) break;
  }
  const DrawList& after = Settled();
  EXPECT_TRUE(after.models.empty());
  EXPECT_EQ(Triangles(after.scenery), facing * kCrates);
  for (const SceneryRun& run : after.scenery) {
    for (std::uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; ++i) {
      // Untinted crates have a red of 255, so a merge made before the tint came would show here.
      EXPECT_LT(run.mesh->vertices[run.mesh->indices[i]].color[0], 200) << "as the last change left them";
    }
  }
  EXPECT_LE(after.shadows->casterChanges, shadowsBefore->casterChanges + 2);
  shadows.push_back(shadowsBefore);
  shadows.push_back(after.shadows);
  // `unique` drops only equal neighbours, so the pointers are sorted first. One list from before
  // and one for each of the two changes make 3 at most.
  std::ranges::sort(shadows);
  EXPECT_LE(std::ranges::distance(shadows.begin(), std::ranges::unique(shadows).begin()), 3)
      << "listed at most once for each change";
  for (const SceneryRun& caster : after.shadows->casters) {
    EXPECT_TRUE(std::ranges::any_of(after.scenery, [&](const SceneryRun& run) { return run.mesh == caster.mesh; }))
        << "cast by what is merged";
  }
}

TEST_F(DrawListTest, ShadowsCoverTheViewAtEveryZoom) {
  Show("");
  Named("Eye").SetRotation(LookRotation({63, -90, 26}));
  // The sizes go up and down, so shadows kept from one zoom are tried at a wider and at a closer
  // one.
  for (const float size : {31.0F, 70.0F, 10.0F, 14.0F}) {
    Camera::Main()->orthographicSize = size;
    for (const float x : {-60.0F, -52.0F, 100.0F}) {
      Named("Eye").SetPosition({x, 90, 0});
      const DrawList& list = builder.Build();
      for (const Vec2& corner : {Vec2{0, 0}, Vec2{720, 0}, Vec2{0, 1280}, Vec2{720, 1280}}) {
        const Ray ray = list.view.RayThrough(corner);
        // Follows the corner's ray down to the ground, where y is 0: from a height of 90 with a
        // slope of -0.9 that is 100 along it. Below 1 on all three axes, the point lies within the
        // shadow map.
        const Vec3 clip = glm::abs(list.shadows->toClip * Vec4{ray.At(-ray.origin.y / ray.direction.y), 1});
        EXPECT_THAT((std::array{clip.x, clip.y, clip.z}), Each(testing::Lt(1))) << size << " " << x;
      }
    }
  }
}

TEST_F(DrawListTest, APanShiftsTheShadowsByWholeTexelsAndBringsTheCastersOfWhatTheyOpen) {
  Show(R"(object "Row" { copies("things/crate", (function()
    local places = {}
    for x = -60, 60, 4 do places[#places + 1] = { position = { x, 2, 0 } } end
    return places
  end)(), { static = true }) },
  object "Far" { position = { 600, 0, 0 }, copies("things/crate", (function()
    local places = {}
    for x = 0, 12, 0.5 do for z = -30, 30, 0.5 do places[#places + 1] = { position = { x, 0, z } } end end
    return places
  end)(), { static = true }) })");
  // Everything has to be merged before the pan, so that new shadows come from the camera's
  // movement and not from finished work.
  Settled();
  // Far from the sun's view, a field that is being merged again holds back none of the shadows.
  Named("Far").SetLocalScale(Vec3{0.9F});
  auto before = builder.Build().shadows;
  int shifts = 0;
  for (float x = 0; x < 40; x += 0.5F) {
    Named("Eye").SetPosition({x, 90, 0});
    const auto shadows = builder.Build().shadows;
    // Most steps of half a unit may leave the view within the area already covered, and then the
    // shadows are the same object.
    if (shadows == before) continue;
    EXPECT_FALSE(shadows->isUrgent);
    // Gives no value unless the two projections differ by whole texels, the one case in which
    // drawn depths can be moved over and kept.
    const std::optional<glm::ivec2> shift = ShiftBetween(before->toClip, shadows->toClip);
    ASSERT_TRUE(shift.has_value()) << "the depths are kept at " << x;
    EXPECT_EQ(shadows->shiftedFrom, before->toClip);
    ASSERT_THAT(shadows->openings, testing::SizeIs(testing::Ge(1)));
    std::uint32_t opened = 0;
    int openedTexels = 0;
    for (const StillShadows::Opening& opening : shadows->openings) {
      opened += Triangles(opening.casters);
      // The last two numbers are the width and height of the opened rectangle.
      openedTexels += opening.texels.z * opening.texels.w;
    }
    const glm::ivec2 kept = kShadowMapSize - glm::abs(*shift);
    // A map of 10 by 10 shifted by 2 and 1 keeps 8 * 9 = 72 texels and opens 28. The sum also
    // comes out wrong if two openings overlap.
    EXPECT_EQ(openedTexels, kShadowMapSize.x * kShadowMapSize.y - kept.x * kept.y) << "all that is not kept";
    EXPECT_LT(opened, Triangles(shadows->casters) / 2) << "only the crates near the side that opens";
    before = shadows;
    // Openings beside the row of crates may hold none, so only those that brought casters count
    // towards the check at the end.
    shifts += opened > 0 ? 1 : 0;
  }
  EXPECT_GE(shifts, 2) << "that opened on crates";

  Named("Row").SetLocalScale(Vec3{2});
  Named("Eye").SetPosition({0, 90, 0});
  // The depths drawn before show the crates at their old size, so none of them can be shifted and
  // kept.
  EXPECT_THAT(Settled().shadows->openings, testing::IsEmpty()) << "what changed is drawn again whole";
}

TEST_F(DrawListTest, TheSharedMaterialsTextureRestylesSwatchesOnly) {
  Show(R"(object "Bush" { model("things/bush", { static = true }) })");
  builder.Build();
  // Set after a first Build, so scenery that is already merged has to be painted again.
  Material::Shared().SetMainTexture(*Content::Current().FindAsset<Texture>("winter"));
  const SceneryMesh& mesh = *Settled().scenery.at(0).mesh;
  for (std::size_t last = 2; last < mesh.indices.size(); last += 3) {
    const PaintedVertex& vertex = mesh.vertices[mesh.indices[last]];
    // Snow lies on faces that look up; the others show the blue that winter gives the leaf swatch.
    if (vertex.normal[1] > 0) {
      EXPECT_THAT(vertex.color, Each(testing::Gt(230))) << "snow";
    } else {
      EXPECT_THAT(vertex.color, ElementsAre(0, 0, 255, 255));
    }
  }
  // A colour that names no swatch comes through the texture as it was.
  EXPECT_EQ(Material::Shared().MainTexture().Paint({.color = {255, 0, 0}}, 1), Vec3(1, 0, 0));
}

TEST_F(DrawListTest, WaterSettingsFeedTheirRenderers) {
  Show(R"(object "Lake" { WaterSettings { foamWidth = 3 }, model("things/crate", { static = true }) })");
  Named<ModelRenderer>("Lake").SetShader(FindShader("Custom/Water/Depth/DiffuseWater").value());
  Named<WaterSettings>("Lake").Register(Named<ModelRenderer>("Lake"));
  // The crate is static, yet with the water shader it is listed among the models, where its look
  // can point to the settings.
  EXPECT_EQ(builder.Build().models.at(0)->look.water->foamWidth, 3);
}

TEST_F(DrawListTest, UnknownShadersAndSwatchesStopTheStart) {
  EXPECT_THAT(StartFault(R"(object "A" { model("things/crate", { shader = "Chrome" }) })"), HasSubstr("Chrome"));
  // Replaced only after the first fault was read, since a wrong swatch name stops any start, even
  // with an empty scene.
  files["data/textures/winter.lua"] = R"(return Texture { swatches = { lief = "0000ff" } })";
  EXPECT_THAT(StartFault(""), HasSubstr("lief"));
}

}  // namespace
}  // namespace cove
