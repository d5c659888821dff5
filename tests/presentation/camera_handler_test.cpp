/*
 * Drives the park's camera through the three things that move it: a finger's drag, a zoom on a
 * place, and a flight to an object that carries a message. The tests press and move in screen
 * pixels, send popup messages on the bus or call the handler, then compare the camera's position
 * and size after some frames. The concern throughout is what happens when one movement is cut
 * short by another or by a popup. The last test uses the same camera to measure how loud a point
 * on the screen sounds.
 */
#include "presentation/camera_handler.h"

#include "engine/draw/camera.h"
#include "presentation/register.h"
#include "presentation/sound/audio_manager.h"
#include "state/const_string.h"
#include "support/state_test.h"

namespace cove {
namespace {

class ParkCamera : public StateTest {
 protected:
  ParkCamera() {
    RegisterPresentation(registry);
    // Equal limits for Y pin the camera at a height of 90, so a drag can shift it along X and Z
    // only.
    StartPark(R"(
      object 'Camera' { rotation = { 52.87, 67.57, 0 }, Camera { orthographicSize = 31 }, CameraHandler {
        zoomOutMin = 12, zoomOutMax = 70,
        cameraMinX = -100, cameraMaxX = 0, cameraMinY = 90, cameraMaxY = 90, cameraMinZ = -80, cameraMaxZ = 40 } },
      object 'Far' { position = { 200, 0, 0 } },
      object 'Audio' { AudioManager { enabled = false } })");
    Frames(2);
  }

  static CameraHandler& Handler() { return *CameraHandler::instance; }
  static float Size() { return Camera::Main()->orthographicSize; }
  static Vec2 OnScreen(Vec3 point) { return Camera::Main()->WorldToScreenPoint(point); }

  static constexpr Vec3 kFirstView{12, 0, 5};
  const CameraZoomData closeUp{{40, 0, 10}, 1, 20};
};

TEST_F(ParkCamera, ADragKeepsTheGroundUnderTheFingerAndGlidesOnWithinTheBounds) {
  Press(OnScreen(kFirstView));
  // The same target is given for several frames, so the camera has time to bring the ground point
  // to within a pixel of the finger.
  for (int step = 0; step < 5; ++step) MoveTo({450, 400});
  EXPECT_LT(glm::distance(OnScreen(kFirstView), Vec2(450, 400)), 1);

  MoveTo({450, 200});
  Release();
  Wait(3);
  // The pull would carry the camera further along X; it stops exactly at cameraMaxX, which is 0.
  EXPECT_EQ(Handler().Position().x, 0);
}

TEST_F(ParkCamera, APopupThatCoversTheParkFreezesIt) {
  const Vec3 before = Handler().Position();
  Bus().Send(ConstString::OpenPopupConstruction, ConstructionType::SETTING);
  Press({300, 600});
  MoveTo({300, 300});
  Bus().Send(ConstString::ClosePopupConstruction);
  // The finger went down while the popup was open, so its later moves stay ignored even after the
  // close. A new press is needed to drag again.
  MoveTo({300, 200});
  EXPECT_EQ(Handler().Position(), before) << "a press from before the close is not the camera's";
}

TEST_F(ParkCamera, AZoomGivesTheCameraBackAtItsOldSizeHoweverItIsInterrupted) {
  Handler().CallbackCameraFollowPosition(closeUp, true);
  Wait(1);
  EXPECT_EQ(Size(), 20);
  EXPECT_EQ(Handler().Position(), closeUp.position + CameraHandler::kFollowOffset);

  Handler().CallBackMoveToDefault();
  Frames(3);
  // This zoom starts while the size is still on its way from 20 back to 31. The size to return to
  // must stay 31; if the size of the moment were remembered instead, the camera would end too
  // close.
  Handler().CallbackCameraFollowPosition(closeUp, true);
  Frames();
  Handler().CallBackMoveToDefault();
  // A second call during the return must neither restart it from a wrong size nor leave the camera
  // in follow mode.
  Handler().CallBackMoveToDefault();
  Wait(1);
  EXPECT_FLOAT_EQ(Size(), 31);
  EXPECT_FALSE(Handler().isCameraFollowObject);
}

TEST_F(ParkCamera, ACarriedMessageIsSentOnceHoweverTheFlightEnds) {
  // Another flight takes over, the follow flag is cleared from outside, or the flight simply runs
  // its course.
  const Callback endings[] = {
      [this] { Handler().CallbackCameraFollowPosition(closeUp, true); },
      [] { Handler().isCameraFollowObject = false; },
      [] {},
  };
  // The bus counts over the whole test, so `sent` runs on from 0 to 3. In each round the message
  // must still be unsent two frames into the flight and must be sent exactly once by its end.
  for (int sent = 0; const Callback& ending : endings) {
    Handler().CallbackCameraFollowPosition(Named("Far"), false, Message{"Build"});
    Frames(2);
    EXPECT_EQ(Bus().SentCount("Build"), sent);
    ending();
    Wait(3);
    EXPECT_EQ(Bus().SentCount("Build"), ++sent);
  }
}

TEST_F(ParkCamera, SoundsFadeTowardsTheEdgeOfTheScreenAndAreCappedInItsMiddle) {
  // Pixels above the middle of the screen, and the volume there: 50 / 25 would be 2 and is capped
  // at 1, 50 / 100 is 0.5, and 50 / 499 is about 0.1. At 600 the sound is cut off rather than
  // 0.08.
  const std::pair<float, float> cases[] = {{0, 1}, {25, 1}, {100, 0.5F}, {499, 0.1F}, {600, 0}};
  for (const auto& [pixels, volume] : cases) {
    const Vec3 point = Camera::Main()->ScreenToWorldPoint({360, 640 + pixels}, 100);
    EXPECT_NEAR(AudioManager::Instance->GetVolume(point), volume, 1e-3) << pixels;
  }
}

}  // namespace
}  // namespace cove
