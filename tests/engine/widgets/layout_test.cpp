/*
 * Checks where the layout code puts widgets, in whole screen pixels. Scenes are built from Lua
 * text under a canvas, and the placement is read back straight after a start or a change, with no
 * frame run in between. The expected numbers assume a screen of 720 by 1280 with its origin at the
 * bottom left, unless a test sets another size.
 */
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect.h"
#include "support/engine_test.h"

namespace cove {
namespace {

class LayoutTest : public EngineTest {
 protected:
  void StartCanvas(std::string_view widgets) { Start("object 'Canvas' { Canvas {}, " + std::string(widgets) + "}"); }

  /// Left, bottom, right and top, in whole pixels.
  static std::array<int, 4> Pixels(std::string_view widget) {
    const Box box = PlacementOf(Named(widget)).ScreenBounds();
    // Rounding absorbs the small errors that rotation and scaling leave in floating point, so the
    // sides can be compared exactly.
    const glm::ivec4 sides = glm::round(Vec4(box.min, box.max));
    return {sides.x, sides.y, sides.z, sides.w};
  }
};

TEST_F(LayoutTest, PlacesByAnchorsPivotAndPose) {
  // Without anchors or pivot a Rect hangs by its centre from the canvas centre: 360 + 10 - 50 =
  // 320. Where the anchors span an axis, size is added to the span: 720 - 40 = 680 wide. In the
  // rotated case the 100 long side points up and the 20 side left from the pivot. Without a Rect
  // the object fills the canvas and is merely shifted.
  const std::pair<std::string_view, std::array<int, 4>> cases[] = {
      {"Rect { size = { 100, 40 }, position = { 10, 20 } }", {320, 640, 420, 680}},
      {"Rect { anchorMin = 1, anchorMax = 1, pivot = 1, size = 50, position = -10 }", {660, 1220, 710, 1270}},
      {"Rect { anchorMin = 0, anchorMax = { 1, 0 }, pivot = { 0.5, 0 }, size = { -40, 90 } }", {20, 0, 700, 90}},
      {"scale = 2, Rect { size = 50, pivot = 0 }", {360, 640, 460, 740}},
      {"rotation = { 0, 0, 90 }, Rect { size = { 100, 20 }, pivot = 0 }", {340, 640, 360, 740}},
      {"position = { 5, 0, 0 }", {5, 0, 725, 1280}},
  };
  for (const auto& [fields, pixels] : cases) {
    StartCanvas("object 'Widget' {" + std::string(fields) + "}");
    EXPECT_EQ(Pixels("Widget"), pixels) << fields;
  }
}

TEST_F(LayoutTest, TheCanvasIsAPortraitColumnThatBackdropsReachBeyond) {
  StartCanvas(R"(object "Backdrop" { Image { coversScreen = true } }, object "Wide" { Rect { size = 5000 }, Image {} },
    object "Light" { Unmask {}, object "Ray" { Rect { size = { 5000, 10 } }, Image {} } })");
  // On a wide screen the column keeps 9:16, so 640 high gives 360 wide, centred from 820 to 1180.
  // The wide screen must come last, because the hits below are tested on it.
  const std::pair<Vec2, std::array<int, 4>> cases[] = {
      {{720, 1600}, {0, 0, 720, 1600}}, {{540, 960}, {0, 0, 540, 960}}, {{2000, 640}, {820, 0, 1180, 640}}};
  for (const auto& [screen, pixels] : cases) {
    Input().SetScreenSize(screen);
    EXPECT_EQ(Pixels("Canvas"), pixels);
  }
  EXPECT_EQ(WidgetAt({1000, 300}), &Named("Wide"));
  // Wide is larger than the screen but clipped to the column, so x 10 falls through to the
  // backdrop. Ray escapes that clipping through Unmask.
  EXPECT_EQ(WidgetAt({10, 300}), &Named("Backdrop"));
  EXPECT_EQ(WidgetAt({10, 320}), &Named("Ray"));
}

TEST_F(LayoutTest, AFittedColumnFollowsItsChildrenAtOnce) {
  StartCanvas(R"(object "List" {
    Rect { size = { 200, 0 }, pivot = { 0.5, 1 }, fit = "Height" }, Layout { spacing = 10, padding = 20 },
    object "A" { Rect { size = { 100, 50 } } },
    object "B" { Rect { anchorMin = { 0, 0.5 }, anchorMax = { 1, 0.5 }, size = { 0, 30 } } } })");
  // The height is padding, children and spacing: 20 + 50 + 10 + 30 + 20 = 130, growing down from
  // 640. B spans the width inside the padding, 200 - 40 = 160.
  EXPECT_EQ(Pixels("List"), (std::array{260, 510, 460, 640}));
  EXPECT_EQ(Pixels("B"), (std::array{280, 530, 440, 560}));

  Named("B").SetSiblingIndex(0);
  EXPECT_EQ(Pixels("A"), (std::array{310, 530, 410, 580}));
  Named("B").SetActive(false);
  // A hidden child gives up its spacing as well as its height: 20 + 50 + 20 = 90.
  EXPECT_EQ(Named<Rect>("List").ActualSize(), Vec2(200, 90));
}

TEST_F(LayoutTest, RowsShareWhatIsLeftAndGridsWrap) {
  StartCanvas(R"(
    object "Row" { Rect { size = { 400, 100 } }, Layout { flow = "Row", spacing = 10 },
      object "Fixed" { Rect { size = 80 } },
      object "Elastic" { Rect { anchorMin = 0, anchorMax = 1 } },
      object "Twin" { Rect { anchorMin = 0, anchorMax = 1 } } },
    object "Grid" { Rect { fit = "Both" }, Layout { flow = "Grid", columns = 2, spacing = 20 },
      object "1" { Rect { size = 40 } }, object "2" { Rect { size = 40 } }, object "3" { Rect { size = 40 } } })");
  EXPECT_EQ(Pixels("Fixed"), (std::array{160, 600, 240, 680}));
  // After Fixed and two gaps, 400 - 80 - 20 = 300 is left, so each stretching child gets 150.
  EXPECT_EQ(Pixels("Twin"), (std::array{410, 590, 560, 690}));
  EXPECT_EQ(Pixels("2"), (std::array{370, 650, 410, 690}));
  // The third cell wraps to a new row below the first; the fitted grid is 40 + 20 + 40 = 100 on
  // each side.
  EXPECT_EQ(Pixels("3"), (std::array{310, 590, 350, 630}));
}

TEST_F(LayoutTest, ACanvasInTheWorldFollowsTheCamera) {
  Start(R"(object "Camera" { position = { 0, 0, -50 }, Camera { orthographicSize = 32 } },
    object "Sign" { position = { 5, 0, 0 }, rotation = 70, Canvas { inWorld = true, unit = 0.1 }, Rect { size = 20 },
                    Image {} })");
  // The camera shows 64 units over 1280 pixels, so one unit is 20 pixels. The sign is 20 * 0.1 = 2
  // units or 40 pixels wide, centred at 360 + 5 * 20 = 460. Its rotation of 70 must not narrow it,
  // and it takes no taps.
  EXPECT_EQ(Pixels("Sign"), (std::array{440, 620, 480, 660}));
  EXPECT_EQ(WidgetAt({460, 640}), nullptr);
}

}  // namespace
}  // namespace cove
