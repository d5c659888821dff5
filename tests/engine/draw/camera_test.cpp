/*
 * Checks the camera's conversions between world and screen against known numbers and against one
 * another. One test works out a corner of the view by hand, one sends a point there and back in
 * both projections, and one follows which camera is the main one.
 */
#include "engine/draw/camera.h"

#include "engine/machine/input.h"
#include "support/engine_test.h"

namespace cove {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewsHeight) {
  Start(R"(object "Eye" { position = { 5, 0, -10 }, Camera { orthographicSize = 32 } })");
  // The screen is 720 by 1280, so half a height of 32 gives half a width of 32 * 720 / 1280 = 18.
  // The depth is 7 - -10 = 17.
  const Vec3 corner = Camera::Main()->WorldToScreenPoint({5 + 18, 32, 7});
  EXPECT_LT(glm::distance(corner, Vec3{720, 1280, 17}), 0.01F);
  // 1280 pixels over 64 units, whatever the distance.
  EXPECT_FLOAT_EQ(Camera::Main()->PixelsPerUnit(50), 20);
}

TEST_F(CameraTest, PointsRaysAndTheDrawnPictureAgree) {
  for (const bool orthographic : {true, false}) {
    Start(R"(object "Eye" { position = { -51, 90, -21 }, rotation = { 53, 68, 0 }, Camera {} })");
    Input().SetScreenSize({600, 900});
    Camera& camera = *Camera::Main();
    camera.orthographic = orthographic;
    const Vec3 point{17, 2, -7};

    const Vec3 screen = camera.WorldToScreenPoint(point);
    EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(Vec2{screen}, screen.z), point), 0.01F);
    const Ray ray = camera.ScreenPointToRay(Vec2{screen});
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 0.01F);
    const Vec4 clip = camera.GetView().Matrix() * Vec4{point, 1};
    // Clip coordinates run from -1 to 1, so adding 1 and multiplying by half the screen gives
    // pixels.
    EXPECT_LT(glm::distance((Vec2{clip} / clip.w + 1.0F) * Vec2{300, 450}, Vec2{screen}), 0.01F);
  }
}

TEST_F(CameraTest, MainIsTheNewestActiveOne) {
  Start(R"(object "Old" { Camera {} }, object "New" { Camera {} })");
  EXPECT_EQ(Camera::Main(), &Named<Camera>("New"));
  Named("New").SetActive(false);
  EXPECT_EQ(Camera::Main(), &Named<Camera>("Old"));
  Named<Camera>("Old").SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace cove
