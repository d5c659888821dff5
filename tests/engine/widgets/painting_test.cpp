/*
 * Checks what canvases paint by collecting the overlay items and measuring them, without comparing
 * rendered pixels. Sprites and models are placed in the test's file table before the scene starts,
 * because the scene refers to them by name. Most checks read the corners, colour, clip or picture
 * of the painted quads; hit tests show where the tap area differs from what is painted. Broken
 * sprites are expected to fail the start with a message that names the cause.
 */
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "support/engine_test.h"

namespace cove {
namespace {

using testing::HasSubstr;

class PaintingTest : public EngineTest {
 protected:
  PaintingTest() {
    // The pill is 42 wide with borders of 20, which leaves a middle strip of just 2 to stretch.
    // The glow has no border but states a sharpest value.
    files["sprites/test/pill.svg"] = R"(<svg width="42" height="42" data-border="20 20 20 20"/>)";
    files["sprites/test/glow.svg"] = R"(<svg width="16" height="16" data-sharpest="2"/>)";
  }

  void StartImage(std::string_view fields) {
    Start("object 'Canvas' { Canvas {}, object 'Image' { Rect { size = { 200, 40 } }, Image {" + std::string(fields) +
          "} } }");
  }
  static std::vector<OverlayQuad> Quads() {
    Overlay overlay;
    PaintCanvases(overlay);
    std::vector<OverlayQuad> quads;
    // std::get throws for any other kind of item, so this helper suits scenes that paint nothing
    // but quads; the test with models reads the overlay itself.
    for (const auto& item : overlay) quads.push_back(std::get<OverlayQuad>(item));
    return quads;
  }
  static float PaintedArea() {
    float area = 0;
    for (const OverlayQuad& quad : Quads()) {
      const Vec2 first = quad.corners[2].position - quad.corners[0].position;
      const Vec2 second = quad.corners[3].position - quad.corners[1].position;
      // Half the cross product of the diagonals is the area of a quad, also when a radial fill has
      // cut it askew. Overlapping quads would be counted twice.
      area += std::abs(first.x * second.y - first.y * second.x) / 2;
    }
    return area;
  }
};

TEST_F(PaintingTest, ImagesCoverWhatTheirModeSays) {
  // The rect covers 200 * 40 = 8000. The square pill keeps its aspect at 40 * 40 = 1600. A bar at
  // 0.01 would be 2 wide, but it doesn't shrink below its two end caps, 20 + 20, which again gives
  // 1600; at 0 it vanishes altogether.
  const std::pair<std::string_view, float> cases[] = {
      {"mode = 'Stretch'", 8000},          {"mode = 'KeepAspect'", 1600},          {"mode = 'Cover'", 8000},
      {"mode = 'Bar', fill = 0.5", 4000},  {"mode = 'Bar', fill = 0.01", 1600},    {"mode = 'Bar', fill = 0", 0},
      {"mode = 'Radial', fill = 1", 8000}, {"mode = 'Radial', fill = 0.75", 6000}, {"enabled = false", 0}};
  for (const auto& [fields, area] : cases) {
    StartImage("sprite = 'test/pill', " + std::string(fields));
    EXPECT_NEAR(PaintedArea(), area, 1) << fields;
  }
}

TEST_F(PaintingTest, ADrawingSaysHowSharpItIsWorthDrawing) {
  // A drawing that states no sharpest value must report 0.
  for (const auto& [sprite, sharpest] : {std::pair{"test/pill", 0.0F}, std::pair{"test/glow", 2.0F}}) {
    StartImage(fmt::format("sprite = '{}'", sprite));
    EXPECT_EQ(Quads().front().picture->sharpest, sharpest) << sprite;
  }
}

TEST_F(PaintingTest, CornersKeepTheirShape) {
  StartImage("sprite = 'test/pill', borderScale = 0.5");
  const OverlayQuad corner = Quads().front();
  // The border scale halves the corner on screen, 20 to 10, while the uv still covers the full 20
  // of 42 in the drawing.
  EXPECT_EQ(corner.corners[2].position - corner.corners[0].position, Vec2(10));
  EXPECT_EQ(corner.corners[2].uv, Vec2(20.0F / 42));
}

TEST_F(PaintingTest, GroupsFadeAndMasksClipWhatIsBelowThem) {
  Start(R"(object "Canvas" { Canvas {}, CanvasGroup { alpha = 0.5 },
    object "Window" { Rect { size = 100 }, Mask {}, CanvasGroup { alpha = 0.5 },
      object "Large" { Rect { size = 400 }, Image {} },
      object "Outside" { Rect { size = 50, position = 200 }, Image {} } } })");
  const std::vector<OverlayQuad> quads = Quads();
  // Outside lies wholly beyond the mask, so it yields no quad at all. The alphas of nested groups
  // multiply: 0.5 * 0.5 = 0.25.
  ASSERT_EQ(quads.size(), 1U);
  EXPECT_FLOAT_EQ(quads[0].color.a, 0.25F);
  EXPECT_EQ(quads[0].clip, (ScreenRect{{310, 590}, {410, 690}}));
  // Large reaches x 560, but the mask ends at 410, so clipping limits taps as well as painting.
  EXPECT_EQ(WidgetAt({420, 640}), nullptr);
}

TEST_F(PaintingTest, AHeldButtonSinksButKeepsItsWholeTapArea) {
  Start("object 'Canvas' { Canvas {}, object 'Button' { Rect { size = 200 }, Image {}, Button {} } }");
  // The button's top is at 640 + 100 = 740, so this point is one pixel inside. Once held, the
  // image shrinks away from it, and a tap area that shrank along would lose the press at the rim.
  const Vec2 topEdge(360, 739);
  Press(topEdge);
  EXPECT_LT(Quads()[0].corners[2].position.y, topEdge.y);
  EXPECT_EQ(WidgetAt(topEdge), &Named("Button"));
  Release();
  EXPECT_GT(Quads()[0].corners[2].position.y, topEdge.y);
}

TEST_F(PaintingTest, FaultySpritesStopTheStart) {
  files["sprites/test/sizeless.svg"] = "<svg><rect width=\"5\" height=\"5\"/></svg>";
  EXPECT_THAT(StartFault("object 'A' { Image { sprite = 'test/absent' } }"), HasSubstr("no sprite \"test/absent\""));
  EXPECT_THAT(StartFault("object 'A' { Image { sprite = 'test/sizeless' } }"), HasSubstr("sizeless.svg"));
  EXPECT_THAT(StartFault("object 'A' { Image { sprite = portrait { template = object 'B' {} } } }"),
              HasSubstr("shows no model"));
}

TEST_F(PaintingTest, ModelsAppearAmongWidgetsAndInPortraits) {
  files["models/cube.lua"] = "return Model { box { size = 1 } }";
  // Figure comes before Picture among the siblings, and the overlay must keep that order.
  Start(R"(object "Canvas" { Canvas {},
    object "Figure" { position = { 0, -40, 0 }, scale = 100, model "cube" },
    object "Picture" { Image { sprite = portrait { template = object "Pair" {
      model "cube",
      object "Second" { position = { 3, 0, 0 }, model "cube" },
      object "Hidden" { active = false, model "cube" } } } } } })");
  Overlay overlay;
  PaintCanvases(overlay);
  ASSERT_EQ(overlay.size(), 2U);
  // A scale of 100 takes the model's point (1, 0, 0) to 360 + 100 = 460, and the position lowers
  // it to 640 - 40 = 600.
  EXPECT_EQ(std::get<OverlayModel>(overlay[0]).transform * Vec4(1, 0, 0, 1), Vec4(460, 600, 0, 1));
  const auto& portrait = std::get<Portrait>(std::get<OverlayQuad>(overlay[1]).picture->source);
  // The inactive child is left out of the portrait, and Second keeps its offset within the
  // template.
  ASSERT_EQ(portrait.sitters.size(), 2U);
  EXPECT_EQ(portrait.sitters[1].transform[3], Vec4(3, 0, 0, 1));
}

}  // namespace
}  // namespace cove
