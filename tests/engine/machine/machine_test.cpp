/*
 * Checks when stored values reach the save, how pointer events are spread over steps, and how date
 * texts are read and written.
 */
#include "engine/machine/input.h"
#include "engine/machine/store.h"
#include "support/engine_test.h"

namespace cove {
namespace {

using namespace std::chrono_literals;
using StoreCommit = EngineTest;

TEST_F(StoreCommit, WritesAFrameOnceAndRetriesAfterAFailure) {
  save.values["Old"] = 1;
  Start();
  TheStore().SetInt("Gold", 5);
  TheStore().SetString("Money", "7");
  Frames(3);
  EXPECT_EQ(save.writes, 1);

  save.isFull = true;
  TheStore().DeleteAll();
  // Set after DeleteAll and before any frame runs, so the deletion and the new value wait for the
  // same write.
  TheStore().SetInt("Gold", 6);
  Wait(5);
  // The failed write leaves Old, Gold and Money in place, and the wait adds just one error line.
  EXPECT_EQ(save.values.size(), 3);
  EXPECT_EQ(errors.Lines().size(), 1);

  save.isFull = false;
  Wait(3);
  EXPECT_EQ(save.values, (StoredValues{{"Gold", 6}}));
}

TEST(PointerInputs, ATapWithinOneFrameIsSeenAsAPressAndThenARelease) {
  InputState input;
  input.Post(PointerInput{PointerInput::Action::Press, {10, 20}});
  input.Post(PointerInput{PointerInput::Action::Release, {30, 40}});
  // Both events are already queued, yet this step takes only the press; the position stays at 10,
  // 20 until the release has its turn.
  input.Step();
  EXPECT_TRUE(input.PointerPressed() && !input.PointerReleased());
  EXPECT_EQ(input.PointerPosition(), Vec2(10, 20));
  input.Step();
  EXPECT_TRUE(input.PointerReleased() && !input.PointerHeld());
}

TEST(DateTexts, ReadBackInAnyZoneAndRefuseNonsense) {
  const DateTime moment = *DateTime::Parse("2027-01-09T00:30:05+05:30", 0min);
  EXPECT_EQ(moment.ToText(), "2027-01-09T00:30:05+05:30");
  // Both texts name 19:00:05 UTC on 8 January.
  EXPECT_EQ(moment - *DateTime::Parse("2027-01-08T11:00:05-08:00", 0min), 0s);
  EXPECT_EQ(moment.ToShortDateText(), "1/9/27");
  EXPECT_EQ(moment.ToDateText(), "01/09/2027");
  // A bare date means midnight in the zone passed in, here 330 minutes or +05:30, which leaves
  // 00:30:05 as the difference.
  for (const char* text : {"1/9/27", "01/09/2027"}) EXPECT_EQ(moment - *DateTime::Parse(text, 330min), 30min + 5s);
  for (const char* text : {"", "soon", "2/30/27", "1/9/27 x", "2027-01-09T25:00:00Z", "2027-01-09T10:00:00"}) {
    EXPECT_FALSE(DateTime::Parse(text, 0min)) << text;
  }
}

}  // namespace
}  // namespace cove
