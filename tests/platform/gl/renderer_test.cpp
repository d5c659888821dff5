/*
 * Draws small scenes and overlays without a visible display and checks single pixels, draw calls
 * and triangle counts. A scene is written as text, started by the engine fixture, turned into a
 * draw list by the builder and handed to the renderer, which either returns a picture through
 * Capture or draws to the window through Draw. The two are tested apart because a captured picture
 * waits for work that the window may spread over several frames. The renderer keeps shadows and
 * atlas contents between frames, so a test that needs a clean start makes a renderer of its own.
 */
#include "platform/gl/renderer.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/draw/draw_list.h"
#include "engine/machine/input.h"
#include "platform/gl_window.h"
#include "support/engine_test.h"

namespace cove {
namespace {

constexpr int kSide = 64;

MATCHER_P3(IsAbout, r, g, b, "") { return glm::distance(Vec3{arg}, Vec3(r, g, b)) < 6; }

class RendererTest : public EngineTest {
 protected:
  /// Seen from above, one pixel to the unit, with the origin in the middle.
  DrawList Show(std::string_view objects) {
    // An orthographic size of 32 is half the height of the view, so 64 units fill the 64 pixels.
    // World x and z therefore land at pixel 32 + x and 32 + z, counted from the bottom left.
    Start(fmt::format(R"(object "Eye" {{ position = {{ 0, 90, 0 }}, rotation = {{ 90, 0, 0 }},
                                         Camera {{ orthographicSize = 32, backgroundColor = "000000" }} }}, {})",
                      objects));
    Input().SetScreenSize(Vec2{kSide});
    return builder.Build();
  }
  /// From the bottom left.
  static glm::ivec3 PixelOf(const Screenshot& shot, int x, int y) {
    // The rows of a screenshot start at the top, so y is turned over: y = 0 reads row 63. Each
    // pixel takes four bytes, and at() refuses a position outside the picture.
    const std::uint8_t* pixel = &shot.pixels.at(static_cast<std::size_t>(((kSide - 1 - y) * kSide + x) * 4));
    return {pixel[0], pixel[1], pixel[2]};
  }
  static OverlayQuad FullScreen(const Picture* picture, Color color) {
    // Each corner pairs a place on the screen with a place in the picture, both counted from the
    // bottom left. Tests narrow the clip to show a part of the quad without stretching the
    // picture.
    return {.corners = {{{{0, 0}, {0, 0}}, {{kSide, 0}, {1, 0}}, {{kSide, kSide}, {1, 1}}, {{0, kSide}, {0, 1}}}},
            .picture = picture,
            .color = color,
            .clip = {{0, 0}, {kSide, kSide}}};
  }
  // An OpenGL error stays recorded until it is asked for, so one check at the end catches a bad
  // call made anywhere in the test.
  void TearDown() override { EXPECT_EQ(glGetError(), GL_NO_ERROR); }

  // The window must come before the renderer: it brings the OpenGL context that the renderer needs
  // from its making to its end, and members end in reverse order.
  GlWindow window{GlWindow::Display::None, {kSide, kSide}};
  DrawListBuilder builder;
  Renderer renderer;
};

TEST_F(RendererTest, StillAndMovingThingsCastShadowsAndAMovingOneFollows) {
  const DrawList list = Show(R"(
    object "Ground" { model(Model { box { size = { 100, 0.1, 100 }, paint = "808080" } }, { static = true }) },
    object "Still" { position = { -20, 20, 12 }, model(Model { box { size = { 8, 1, 8 } } }, { static = true }) },
    object "Moving" { position = { 10, 20, 12 }, model(Model { box { size = { 8, 1, 8 } } }) })");
  const auto inSun = IsAbout(132, 132, 130);
  const auto inShade = IsAbout(84, 92, 107);
  // The light slants, so a box 20 units up throws its shadow 6 to the right and 12 down on the
  // screen. The still one at (-20, 12) shades the ground at (-14, 0), pixel (18, 32), and the
  // moving one at (10, 12) shades pixel (48, 32).
  const Screenshot before = renderer.Capture(list);
  EXPECT_THAT(PixelOf(before, 32, 10), inSun);
  EXPECT_THAT(PixelOf(before, 18, 32), inShade);
  EXPECT_THAT(PixelOf(before, 48, 32), inShade);

  // Moving the box 22 units along z takes its shadow along, from pixel (48, 32) to (48, 10).
  Named("Moving").SetPosition({10, 20, -10});
  renderer.Draw(builder.Build());
  const auto inWindow = [](int x, int y) {
    glm::u8vec4 pixel;
    // OpenGL counts rows from the bottom, so unlike in PixelOf y is not turned over here.
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return glm::ivec3{pixel};
  };
  EXPECT_THAT(inWindow(18, 32), inShade);
  EXPECT_THAT(inWindow(48, 32), inSun);
  EXPECT_THAT(inWindow(48, 10), inShade);
}

TEST_F(RendererTest, ModelsOfFewOfAKindShareACallEachInItsOwnPlaceAndColour) {
  // Two looks of one mesh, one of them mirrored; a blue box; and a yellow one tinted green.
  const DrawList& list = Show(R"(
    object "Blue" { position = { -16, 0, -16 }, model(Model { box { size = { 8, 1, 8 }, paint = "0000ff" } }) },
    object "Green" { model(Model { box { size = { 8, 1, 8 }, paint = "ffff00" } }, { tint = "00ff00" }) },
    (function(red)
      return object "Shaded" { position = { -16, 0, 16 }, model(red) },
        object "Flat" { position = { 16, 0, 16 }, model(red, { shadow = false }) },
        object "Mirrored" { position = { 16, 0, -16 }, scale = { -1, 1, 1 }, model(red) }
    end)(Model { box { size = { 8, 1, 8 }, paint = "ff0000" } }))");
  // Makes sure that all five models take the path for few of a kind, as the count of calls below
  // would otherwise say nothing about it.
  ASSERT_EQ(list.fewOfAKind, 5U);
  const Screenshot shot = renderer.Capture(list);
  const auto colourAt = [&shot](int x, int z) {
    const glm::ivec3 pixel = PixelOf(shot, kSide / 2 + x, kSide / 2 + z);
    // Light and shade change the exact values, so a colour is known by one channel that outweighs
    // twice the sum of the other two. A blank stands for the empty background and a question mark
    // for any mixture.
    if (pixel.r > 2 * (pixel.g + pixel.b) && pixel.r > 60) return 'r';
    if (pixel.g > 2 * (pixel.r + pixel.b) && pixel.g > 60) return 'g';
    if (pixel.b > 2 * (pixel.r + pixel.g) && pixel.b > 60) return 'b';
    return glm::max(pixel.r, glm::max(pixel.g, pixel.b)) < 10 ? ' ' : '?';
  };
  EXPECT_EQ(colourAt(-16, 16), 'r');
  EXPECT_EQ(colourAt(16, 16), 'r');
  // A scale of -1 turns the triangles' winding round. Were this box drawn as the others are, its
  // top could be culled and the background would show.
  EXPECT_EQ(colourAt(16, -16), 'r');
  EXPECT_EQ(colourAt(-16, -16), 'b');
  // Paint and tint are multiplied: yellow ffff00 by green 00ff00 leaves 00ff00.
  EXPECT_EQ(colourAt(0, 0), 'g');
  EXPECT_EQ(colourAt(0, 16), ' ');
  // Those of either winding in a call, and their shadows likewise.
  EXPECT_EQ(shot.stats.drawCalls, 4);
}

TEST_F(RendererTest, RenewsKeptShadowsOverSeveralFramesUsingTheOldOnesMeanwhile) {
  // The lathe turns an outline of 301 points over 128 sides. It is there for its many triangles,
  // which make the kept shadows too costly to renew in one frame.
  Show(R"(
    object "Ground" { model(Model { box { size = { 100, 0.1, 100 }, paint = "808080" } }, { static = true }) },
    object "Still" { position = { -20, 20, 12 }, model(Model { box { size = { 8, 1, 8 } } }, { static = true }) },
    object "Heavy" { position = { 25, 0, -25 }, model(Model { lathe { sides = 128, points = (function()
      local points = {}
      for i = 0, 300 do points[#points + 1] = { 1 + i % 2 * 0.2, i * 0.01 } end
      return points
    end)() } }, { static = true }) })");
  const auto inSun = IsAbout(132, 132, 130);
  const auto inShade = IsAbout(84, 92, 107);
  const auto inWindow = [](int x, int y) {
    glm::u8vec4 pixel;
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return glm::ivec3{pixel};
  };
  renderer.Draw(builder.Build());
  EXPECT_THAT(inWindow(18, 32), inShade);

  // Taking a still thing away makes the kept shadows out of date, but nothing looks wrong if they
  // stay for a few frames.
  Named("Still").SetActive(false);
  const DrawList& list = builder.Build();
  int casters = 0;
  // Counted before the next Build. Three indices make a triangle, so this is what drawing all the
  // kept shadows anew would cost.
  for (const SceneryRun& run : list.shadows->casters) casters += static_cast<int>(run.indexCount / 3);
  const DrawStats first = renderer.Draw(list);
  EXPECT_THAT(inWindow(18, 32), inShade) << "the old shadows, until the new ones are done";
  for (int frame = 0; frame < 5; ++frame) renderer.Draw(builder.Build());
  EXPECT_THAT(inWindow(18, 32), inSun);
  // The settled frame is taken off the first one, which leaves the triangles spent on renewing.
  // They must stay under two thirds of all casters, so the work was really divided.
  EXPECT_LT(first.triangles - renderer.Draw(builder.Build()).triangles, casters * 2 / 3) << "a share of them";

  // The other way round there is no delay: a thing that stood without its shadow for some frames
  // would be noticed.
  Named("Still").SetActive(true);
  renderer.Draw(builder.Build());
  EXPECT_THAT(inWindow(18, 32), inShade) << "what comes to rest casts its shadow at once";
  Named("Still").SetActive(false);
  EXPECT_THAT(PixelOf(renderer.Capture(builder.Build()), 18, 32), inSun) << "a picture waits for the new shadows";
}

TEST_F(RendererTest, ShadowsShiftedAlongAPanMatchThoseDrawnWhole) {
  // The posts reach well beyond the 64 units in view, so each step of the pan brings new ones in,
  // and x % 5 breaks up their rows so that a shadow shifted by a wrong amount does not fall on its
  // neighbour's place.
  Show(R"(
    object "Ground" { model(Model { box { size = { 300, 0.1, 300 }, paint = "808080" } }, { static = true }) },
    object "Posts" { copies(Model { box { size = { 2, 12, 2 } } }, (function()
      local places = {}
      for x = -90, 90, 7 do
        for z = -60, 60, 9 do places[#places + 1] = { position = { x, 0, z + x % 5 } } end
      end
      return places
    end)(), { static = true }) })");
  const auto window = [] {
    std::vector<std::uint8_t> pixels(4 * kSide * kSide);
    glReadPixels(0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
  };
  renderer.Draw(builder.Build());
  int opened = 0;
  // Forty small steps, each drawn, so that the kept shadows are carried along from frame to frame.
  for (float at = 0; at < 30; at += 0.75F) {
    Named("Eye").SetPosition({at, 90, -at / 2});
    const DrawList& list = builder.Build();
    opened += list.shadows->openings.empty() ? 0 : 1;
    renderer.Draw(list);
  }
  // The camera now rests, which gives any work that is still spread over frames the time to end.
  for (int frame = 0; frame < 30; ++frame) renderer.Draw(builder.Build());
  const std::vector<std::uint8_t> shifted = window();
  // Without openings the pan would not have tested the shifting at all.
  EXPECT_GE(opened, 2);

  // This renderer has nothing kept from earlier frames, so it has to draw the shadows of the final
  // view from scratch.
  Renderer whole;
  whole.Draw(builder.Build());
  const std::vector<std::uint8_t> drawnWhole = window();
  int unlike = 0;
  // Single bytes are compared, with a difference of up to 8 let through for rounding.
  for (std::size_t i = 0; i < shifted.size(); ++i) unlike += std::abs(shifted[i] - drawnWhole[i]) > 8 ? 1 : 0;
  EXPECT_EQ(unlike, 0);
  int shaded = 0;
  for (std::size_t i = 0; i < shifted.size(); i += 4) {
    shaded += glm::distance(Vec3{shifted[i], shifted[i + 1], shifted[i + 2]}, Vec3{84, 92, 107}) < 6 ? 1 : 0;
  }
  // Two pictures without any shadow would also be alike, so at least 205 of the 4096 pixels must
  // be in shade.
  EXPECT_GT(shaded, kSide * kSide / 20) << "the posts cast shadows in view";
}

TEST_F(RendererTest, BlendsAndClipsTheOverlayInOneCall) {
  const Picture redTop{SvgSource{R"(<svg width="8" height="8"><rect width="8" height="4" fill="#f00"/></svg>)"},
                       {8, 8}};
  DrawList list = Show("");
  // Half-transparent blue over the right half: red under it becomes (128, 0, 128), while pixel 31,
  // just left of the clip, stays pure red.
  OverlayQuad veil = FullScreen(nullptr, {0, 0, 1, 0.5F});
  veil.clip.min.x = 32;
  list.overlay = {FullScreen(&redTop, kWhite), veil};

  const Screenshot shot = renderer.Capture(list);
  EXPECT_THAT(PixelOf(shot, 31, 60), IsAbout(255, 0, 0));
  EXPECT_THAT(PixelOf(shot, 32, 60), IsAbout(128, 0, 128));
  // The drawing has nothing in its lower half, so the black background shows through.
  EXPECT_THAT(PixelOf(shot, 10, 4), IsAbout(0, 0, 0));
  EXPECT_EQ(shot.stats.drawCalls, 1);
}

TEST_F(RendererTest, ASoftDrawingIsDrawnNoSharperThanItAsksAndStretched) {
  constexpr std::string_view kRedTop = R"(<svg width="8" height="8"><rect width="8" height="4" fill="#f00"/></svg>)";
  // The pictures differ in their last value alone, which caps how sharply the second one is drawn.
  const std::array<Picture, 2> pictures{{{SvgSource{kRedTop}, {8, 8}}, {SvgSource{kRedTop}, {8, 8}, 1}}};
  std::array<int, 2> redBelowTheEdge{};
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    DrawList list = Show("");
    OverlayQuad quad = FullScreen(&pictures[i], kWhite);
    // The drawing of 8 units fills 64 pixels, so full sharpness is eight pixels to the unit.
    quad.density = 8;
    list.overlay = {quad};
    // The edge lies at y = 32, so this pixel is just below it: black if the edge is sharp, reddish
    // if it is blurred.
    redBelowTheEdge[i] = PixelOf(renderer.Capture(list), 32, 30).r;
  }
  // Drawn as sharp as it is shown, the edge between red and black stays one pixel wide; drawn at its natural size,
  // eight pixels to each of its own, it fades over them.
  EXPECT_LT(redBelowTheEdge[0], 10);
  EXPECT_GT(redBelowTheEdge[1], 40);
}

TEST_F(RendererTest, AFullAtlasMakesRoomForWhatIsShownNow) {
  const auto square = [](std::string_view svg) { return Picture{SvgSource{svg}, Vec2{1100}}; };
  const Picture red = square(R"(<svg width="8" height="8"><rect width="8" height="8" fill="#f00"/></svg>)");
  const Picture green = square(R"(<svg width="8" height="8"><rect width="8" height="4" fill="#0f0"/></svg>)");
  DrawList list = Show("");
  list.overlay = {FullScreen(&red, kWhite)};
  renderer.Capture(list);
  // The lower half of the green picture is empty, so red must show through it. Both pictures are
  // needed in the same frame, though the first had the atlas to itself before.
  list.overlay.emplace_back(FullScreen(&green, kWhite));

  const Screenshot shot = renderer.Capture(list);
  EXPECT_THAT(PixelOf(shot, 32, 60), IsAbout(0, 255, 0));
  EXPECT_THAT(PixelOf(shot, 32, 4), IsAbout(255, 0, 0));
}

TEST_F(RendererTest, AFullAtlasKeepsWhatIsShownAndDropsTheRest) {
  const auto picture = [](std::string_view svg, float size) { return Picture{SvgSource{svg}, Vec2{size}}; };
  // Red over blue, so that a copy turned upside down would show.
  const Picture small =
      picture(R"(<svg width="8" height="8"><rect width="8" height="4" fill="#f00"/><rect y="4" width="8" height="4"
                     fill="#00f"/></svg>)",
              200);
  const Picture gone = picture(R"(<svg width="8" height="8"><rect width="8" height="8" fill="#ff0"/></svg>)", 1100);
  // One that waits to be drawn with the others of its frame, and one that is put in at once.
  constexpr int kGlyphSide = 1100;
  const std::array<Picture, 2> nextOnes{
      picture(R"(<svg width="8" height="8"><rect width="8" height="8" fill="#fff"/></svg>)", 1100),
      Picture{DistanceField{kGlyphSide, kGlyphSide, std::vector<std::uint8_t>(kGlyphSide * kGlyphSide, UINT8_MAX)},
              Vec2{kGlyphSide}}};
  // The quad still covers the whole screen and is merely clipped to one half, so top and bottom of
  // the picture stay at the top and bottom of the screen.
  const auto half = [](const Picture& shown, float from, Color color) {
    OverlayQuad quad = FullScreen(&shown, color);
    quad.clip = {{from, 0}, {from + kSide / 2.0F, kSide}};
    return quad;
  };
  for (const Picture& next : nextOnes) {
    // A new renderer for each round, so that what the first one put into its atlas cannot help or
    // hinder the second.
    Renderer fresh;
    DrawList list = Show("");
    list.overlay = {half(small, 0, kWhite), half(gone, kSide / 2.0F, kWhite)};
    // Fills the atlas with the small picture and the large one that is dropped in the next frame.
    fresh.Capture(list);
    // The two large ones do not fit side by side.
    list.overlay = {half(small, 0, kWhite), half(next, kSide / 2.0F, {0, 1, 0, 1})};

    const Screenshot shot = fresh.Capture(list);
    // Red above and blue below show that the small picture outlived the change, in its place and
    // the right way up.
    EXPECT_THAT(PixelOf(shot, 16, 56), IsAbout(255, 0, 0));
    EXPECT_THAT(PixelOf(shot, 16, 8), IsAbout(0, 0, 255));
    // Both kinds of picture are full everywhere, so the green given to the quad comes out
    // unchanged.
    EXPECT_THAT(PixelOf(shot, 48, 32), IsAbout(0, 255, 0));
  }
}

TEST_F(RendererTest, PicturesNewInTheSameFrameEachGoWhereTheyAreShown) {
  std::vector<std::string> svgs;
  for (const std::string_view color : {"f00", "0f0", "00f", "ff0"}) {
    svgs.push_back(fmt::format(R"(<svg width="8" height="8"><rect width="8" height="8" fill="#{}"/></svg>)", color));
  }
  std::vector<Picture> pictures;
  for (const std::string& svg : svgs) pictures.push_back({SvgSource{svg}, {8, 8}});
  DrawList list = Show("");
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    OverlayQuad quad = FullScreen(&pictures[i], kWhite);
    // Four strips of 16 pixels: the third runs from 32 to 48 and is read at its middle, 40. Two
    // pictures swapped in the atlas would show as swapped colours.
    quad.clip = {{16.0F * static_cast<float>(i), 0}, {16.0F * static_cast<float>(i + 1), kSide}};
    list.overlay.emplace_back(quad);
  }

  const Screenshot shot = renderer.Capture(list);
  EXPECT_THAT(PixelOf(shot, 8, 32), IsAbout(255, 0, 0));
  EXPECT_THAT(PixelOf(shot, 24, 32), IsAbout(0, 255, 0));
  EXPECT_THAT(PixelOf(shot, 40, 32), IsAbout(0, 0, 255));
  EXPECT_THAT(PixelOf(shot, 56, 32), IsAbout(255, 255, 0));
}

TEST_F(RendererTest, PortraitsNewInTheSameFrameAreEachPaintedUprightWhereTheyAreShown) {
  // Squares facing the camera from both sides, of one colour each.
  const auto square = [](glm::u8vec3 color) {
    Mesh mesh{.parts = {MeshPart{}}, .bounds = {{-1, -1, 0}, {1, 1, 0}}};
    for (const Vec2& corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
      mesh.vertices.push_back({.position = {corner, 0}, .normal = {0, 0, -127}, .color = {color.r, color.g, color.b}});
    }
    // The same two triangles twice, the second time with the opposite winding, so the square is
    // seen from either side.
    mesh.indices = {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2};
    return mesh;
  };
  // The portraits hold pointers to these meshes, so the array has to stay where it is for as long
  // as they are drawn.
  static const std::array<Mesh, 3> kSquares{square({255, 0, 0}), square({0, 255, 0}), square({0, 0, 255})};
  // Of red, green and blue: the one on top and the one below it.
  const std::array<std::array<int, 2>, 4> kColors{{{0, 2}, {1, 0}, {2, 1}, {0, 1}}};
  // Two go side by side and the third above them; the fourth is too large for the picture that they share, and is
  // painted after them on its own.
  std::vector<Picture> portraits;
  for (std::size_t i = 0; i < kColors.size(); ++i) {
    const auto [top, bottom] = kColors[i];
    // Each square is two units high, so moving them by one up and one down makes them meet at the
    // middle. A portrait painted upside down would swap its two colours.
    portraits.push_back({Portrait{.sitters = {{&kSquares.at(top), glm::translate(Mat4{1}, Vec3{0, 1, 0})},
                                              {&kSquares.at(bottom), glm::translate(Mat4{1}, Vec3{0, -1, 0})}}},
                         i < 3 ? Vec2{400, 200} : Vec2{400, 1100}});
  }
  DrawList list = Show("");
  const auto cornerOf = [](std::size_t i) { return glm::ivec2{32 * (i % 2), 32 * (i / 2)}; };
  for (std::size_t i = 0; i < portraits.size(); ++i) {
    OverlayQuad quad = FullScreen(&portraits[i], kWhite);
    // Halves the quad and moves it into its quarter of the screen: the fourth portrait starts at
    // (32, 32).
    for (OverlayCorner& corner : quad.corners) corner.position = Vec2{cornerOf(i)} + corner.position / 2.0F;
    list.overlay.emplace_back(quad);
  }

  // Takes the way of reading a pixel as an argument, so that the captured picture and the window
  // go through the same checks.
  const auto expectUpright = [&](const auto& pixelAt) {
    const auto hue = [&](glm::ivec2 at) {
      const glm::ivec3 pixel = pixelAt(at);
      // The strongest channel is enough, as light changes the exact colour. The numbers match
      // those in kColors.
      return pixel.r > pixel.g && pixel.r > pixel.b ? 0 : pixel.g > pixel.b ? 1 : 2;
    };
    for (std::size_t i = 0; i < portraits.size(); ++i) {
      // The middle of a quarter is 16 from its corner, and 8 further up or down is the middle of
      // one square.
      const glm::ivec2 middle = cornerOf(i) + 16;
      EXPECT_EQ(hue(middle + glm::ivec2{0, 8}), kColors[i][0]) << i;
      EXPECT_EQ(hue(middle - glm::ivec2{0, 8}), kColors[i][1]) << i;
    }
  };
  const Screenshot shot = renderer.Capture(list);
  expectUpright([&](glm::ivec2 at) { return PixelOf(shot, at.x, at.y); });
  // And in a frame drawn to the window, whose passes after the world must not be thrown by the portraits.
  Renderer fresh;
  fresh.Draw(list);
  expectUpright([](glm::ivec2 at) {
    glm::u8vec4 pixel;
    glReadPixels(at.x, at.y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return glm::ivec3{pixel};
  });
}

}  // namespace
}  // namespace cove
