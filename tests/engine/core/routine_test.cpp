/*
 * Starts routines and timers and checks when they go on, in what order and what ends them. Each
 * one notes its steps in a shared list, while the tests move time on by frames or seconds. Time
 * scale, scene loads and owners are changed in between to see which waits they touch.
 */
#include "engine/core/routine.h"

#include "engine/core/clock.h"
#include "support/engine_test.h"

namespace cove {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Routines : public EngineTest {
 protected:
  Routines() { Start("object 'Host' {}"); }

  Callback Note(std::string step) {
    return [this, step] { steps.push_back(step); };
  }
  Routine Inner() {
    steps.emplace_back("inner starts");
    co_await Seconds{1};
    steps.emplace_back("inner ends");
  }
  Routine Outer() {
    co_await Inner();
    steps.emplace_back("outer goes on");
    co_await Seconds{1};
    steps.emplace_back("outer ends");
  }

  std::vector<std::string> steps;
};

TEST_F(Routines, RunToTheirFirstWaitInsideTheCallAndOnAtTheirDeadlines) {
  const RoutineHandle routine = StartRoutine(&Named("Host"), Outer());
  After(Owner::None(), routine, Note("waiter"));
  // Sixty frames make up a second here, so this stops one frame short of the deadline.
  Frames(59);
  EXPECT_THAT(steps, ElementsAre("inner starts"));
  Frames(1);
  EXPECT_THAT(steps, ElementsAre("inner starts", "inner ends", "outer goes on"));
  Frames(60);
  EXPECT_THAT(steps, ElementsAre("inner starts", "inner ends", "outer goes on", "outer ends", "waiter"));
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Routines, EqualDeadlinesEndInTheOrderBegunAndNeverInsideTheCall) {
  for (const char* name : {"a", "b", "c", "d", "e"}) After(Owner::None(), Seconds{0}, Note(name));
  EXPECT_THAT(steps, IsEmpty());
  Frames();
  EXPECT_THAT(steps, ElementsAre("a", "b", "c", "d", "e"));
}

TEST_F(Routines, AWaitThatIsNotANumberHoldsUpNoOther) {
  // A deadline that is not a number compares false with everything, which could upset the order of
  // the waits; it has to end without blocking the sound one.
  After(Owner::None(), Seconds{std::nan("")}, Note("undefined"));
  After(Owner::None(), Seconds{0.5}, Note("sound"));
  Wait(1);
  EXPECT_THAT(steps, ElementsAre("undefined", "sound"));
}

TEST_F(Routines, OnlyGameTimeStandsStillAtTimeScaleZero) {
  Time().SetScale(0);
  After(Owner::None(), Seconds{0}, Note("game"));
  After(Owner::None(), RealSeconds{0.5}, Note("real"));
  After(Owner::None(), NextFrame{}, Note("frame"));
  Wait(1);
  EXPECT_THAT(steps, ElementsAre("frame", "real"));

  TheWorld().LoadScene("Test");
  Frames(2);
  // The wait for game time was stuck at scale 0 and belongs to nobody, so it survives the load and
  // ends once the clock runs.
  EXPECT_THAT(steps, ElementsAre("frame", "real", "game")) << "a scene load starts the clock again";
}

TEST_F(Routines, EndWithTheirOwnerWhileOwnerlessOnesOutliveTheScene) {
  StartRoutine(&Named("Host"), Outer());
  After(Owner::None(), Seconds{1}, Note("ownerless"));
  TheWorld().LoadScene("Test");
  Frames();
  // Outer was waiting inside Inner, and both went with Host; what still runs is the ownerless
  // timer.
  EXPECT_EQ(Scheduler::Current().RunningCount(), 1);
  Wait(3);
  EXPECT_THAT(steps, ElementsAre("inner starts", "ownerless"));
}

TEST_F(Routines, ATimerKeepsItsBeatAndMayStopItself) {
  // The frames do not divide the beat evenly. A timer that counted anew from the frame it ran in
  // would tick every 0.12 s, 83 times in 9.96 s and not 99.
  frameSeconds = 0.03F;
  int ticks = 0;
  // Declared first because the callback refers to it in order to stop the timer.
  RoutineHandle timer;
  timer = Every(Owner::None(), Seconds{0.1}, [&] {
    if (++ticks == 100) timer.Stop();
  });
  Wait(9.96);
  EXPECT_EQ(ticks, 99);
  Wait(5);
  EXPECT_EQ(ticks, 100);
  EXPECT_EQ(Scheduler::Current().RunningCount(), 0);
}

}  // namespace
}  // namespace cove
