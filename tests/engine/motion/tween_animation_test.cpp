/*
 * Plays a two-step animation from scene text there and back, and checks place, facing and the
 * completion action at set times.
 */
#include "engine/motion/tween_animation.h"

#include "support/engine_test.h"

namespace cove {
namespace {

using TweenAnimationTest = EngineTest;

TEST_F(TweenAnimationTest, PlaysItsStepsThereAndBackAndGoesOnAfterAPause) {
  Start(R"(object "Done" { active = false },
           object "Kite" { position = { 1, 0, 0 }, TweenAnimation {
             autoPlay = false, delay = 0.5, loops = 2, loopMode = "BackAndForth",
             onComplete = { action("Done", "SetActive", true) },
             { move = { 0, 4, 0 }, relative = true, ease = "Linear" },
             { move = { 5, 4, 0 }, rotate = { 0, 540, 0 }, pause = 1, ease = "Linear" },
           } })");
  auto& kite = Named<TweenAnimation>("Kite");
  const auto expectAfter = [&](double seconds, Vec3 position) {
    Wait(seconds);
    EXPECT_LT(glm::distance(kite.Position(), position), 0.01) << position.x << ", " << position.y;
  };
  expectAfter(1, {1, 0, 0});
  kite.Play();
  // The delay uses up the first 0.5 s, which leaves half of the move from y = 0 to y = 4.
  expectAfter(1, {1, 2, 0});
  kite.Pause();
  expectAfter(1, {1, 2, 0});
  kite.Play();
  // 0.5 s ends the first step, 1 s is the pause, and 0.5 s of the second brings x halfway from 1
  // to 5 and the turn to 270 degrees, facing -x.
  expectAfter(2, {3, 4, 0});
  EXPECT_NEAR(kite.GetObject().Forward().x, -1, 0.001);
  // Backwards: 0.5 s to finish step two, 1 s to undo it, 1 s of pause, 0.5 s into step one.
  expectAfter(3, {1, 2, 0});
  EXPECT_FALSE(Named("Done").IsActive());
  expectAfter(1, {1, 0, 0});
  EXPECT_TRUE(Named("Done").IsActive());
}

}  // namespace
}  // namespace cove
