/*
 * Slides and turns a box that stands at x = 1 and checks its place after set times. The slides
 * come from Slide, are linear and count their ends in completions, so a test can tell a tween that
 * ended from one that was dropped.
 */
#include "engine/motion/tween.h"

#include "engine/core/clock.h"
#include "support/engine_test.h"

namespace cove {
namespace {

class Tweens : public EngineTest {
 protected:
  Tweens() {
    Start("object 'Box' { position = { 1, 0, 0 } }");
    box = &Named("Box");
  }
  Tween Slide(float x, float seconds) {
    return TweenPosition(*box, {x, 0, 0}, seconds).With(Ease::Linear).OnComplete(box, [this] { ++completions; });
  }
  float X() const { return box->Position().x; }

  Handle<Object> box;
  int completions = 0;
};

TEST_F(Tweens, TakeTheirStartWhenMadeAndEndExactlyOnce) {
  const Tween tween = Slide(10, 1).Relative().Delay(1);
  // The start was taken as x = 1 when the tween was made, so this move during the delay has no
  // effect: the end is 1 + 10 = 11, not 60.
  box->SetPosition({50, 0, 0});
  Wait(1.5);
  EXPECT_NEAR(X(), 6, 1e-3);
  EXPECT_NEAR(tween.ElapsedShare(), 0.5, 1e-3);
  Wait(0.5);
  EXPECT_EQ(X(), 11);
  Wait(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, TheLaterOnAPropertyWinsEvenAfterItHasEnded) {
  Slide(100, 2);
  Slide(-5, 0.5F);
  Wait(3);
  // The first slide runs on until 2 s and still completes, but from the moment the second was made
  // it no longer moves the box.
  EXPECT_EQ(X(), -5);
  EXPECT_EQ(completions, 2);
}

TEST_F(Tweens, StandStillWhenPausedOrAtTimeScaleZeroAndEndWithTheirTarget) {
  const Tween tween = Slide(3, 1);
  tween.Pause();
  Wait(2);
  tween.Play();
  Time().SetScale(0);
  Wait(2);
  EXPECT_EQ(X(), 1);
  Time().SetScale(1);
  box->Destroy();
  Wait(2);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Tweener::Current().Count(), 0);
}

TEST_F(Tweens, LoopBackAndForthAndTurnBeyondACircle) {
  Slide(5, 1).Loop(2, LoopMode::BackAndForth);
  TweenTurn(*box, {0, 720, 0}, 2).With(Ease::Linear);
  Wait(1.25);
  // 0.25 s into the way back, x is 5 - 4 * 0.25 = 4. The turn has done 450 degrees, which looks
  // like 90; a turn by the shortest way would not move at all, since 720 degrees ends where it
  // starts.
  EXPECT_NEAR(X(), 4, 1e-3);
  EXPECT_NEAR(box->Forward().x, 1, 1e-3);
  Wait(0.75);
  EXPECT_EQ(X(), 1);
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace cove
