/*
 * Checks that a constrained object follows its source without lag and keeps its place once the
 * source is destroyed.
 */
#include "engine/motion/position_constraint.h"

#include "support/engine_test.h"

namespace cove {
namespace {

using PositionConstraintTest = EngineTest;

TEST_F(PositionConstraintTest, FollowsWithinTheFrameAndStaysWhenItsSourceIsGone) {
  Start(R"(object "Icon" { PositionConstraint { source = "Guest", offset = { 0, 3, 0 } } },
           object "Guest" { TweenAnimation { move = { 9, 0, 0 } } })");
  Frames(10);
  const Vec3 above = Named("Guest").Position() + Vec3(0, 3, 0);
  // Icon is declared before Guest, so exact equality needs the constraint to act after the frame's
  // tween.
  EXPECT_EQ(Named("Icon").Position(), above);
  Named("Guest").SetActive(false);
  Named("Guest").Destroy();
  Frames(2);
  EXPECT_EQ(Named("Icon").Position(), above);
}

}  // namespace
}  // namespace cove
