/*
 * Checks splines by their length, their frames and their banking, then the follower that moves an
 * object along one. The follower tests share a straight track of 10 units and count arrivals
 * through an event, so the expected figures can be worked out by hand.
 */
#include "engine/motion/spline.h"

#include <cmath>

#include "engine/motion/spline_follower.h"
#include "support/engine_test.h"

namespace cove {
namespace {

TEST(Spline, IsUniformByLengthHoweverThePointsAreSpaced) {
  // The points are uneven and one is repeated, so shares must go by length: 0.03 of 20 is 0.6,
  // inside the first short stretch.
  const Spline line({{{0, 0, 0}}, {{1, 0, 0}}, {{1, 0, 0}}, {{2, 0, 0}}, {{20, 0, 0}}});
  EXPECT_NEAR(line.Length(), 20, 0.01);
  for (const float share : {0.0F, 0.03F, 0.5F, 1.0F}) EXPECT_NEAR(line.At(share).position.x, 20 * share, 0.01);
  // On an open spline a share beyond 1 stays at the end.
  EXPECT_NEAR(line.At(3).position.x, 20, 0.01);
}

TEST(Spline, CarriesItsFrameThroughALoopAndRoundTheSeamWithoutAJump) {
  const std::vector<SplinePoint> points = {{{-12, 0, 0}}, {{0, 0, 0}},  {{5, 5, 0.5}}, {{0, 10, 1}},  {{-5, 5, 1.5}},
                                           {{0, 0, 2}},   {{12, 0, 2}}, {{16, 3, 12}}, {{-16, 0, 12}}};
  const Spline track(points, true);
  SplineFrame top;
  constexpr int kSteps = 1000;
  for (int step = 0; step <= kSteps; ++step) {
    const SplineFrame frame = track.At(static_cast<float>(step) / kSteps);
    // The last pass compares share 1 with 1.001, which lies past the seam. A dot product of 0.99
    // allows about 8 degrees between neighbours.
    ASSERT_GT(glm::dot(frame.up, track.At(static_cast<float>(step + 1) / kSteps).up), 0.99) << step;
    if (frame.position.y > top.position.y) top = frame;
  }
  // At the top of the loop the track hangs upside down; by 0.8 it must be upright again.
  EXPECT_LT(top.up.y, -0.95);
  EXPECT_GT(track.At(0.8F).up.y, 0.95);
}

TEST(Spline, BanksIntoABend) {
  const Spline ring({{{5, 0, 0}}, {{0, 0, 5}}, {{-5, 0, 0}}, {{0, 0, -5}}}, true, 30);
  // At (5, 0, 0) the centre lies towards -x, so up leans that way, by more than 17 degrees but
  // less than the full 30.
  EXPECT_LT(ring.At(0).up.x, -0.3);
  EXPECT_GT(ring.At(0).up.y, std::cos(glm::radians(30.0F)));
}

class SplineFollowerTest : public EngineTest {
 protected:
  /// On a straight track of 10 units.
  SplineFollower& StartCar(std::string_view fields) {
    Start(fmt::format(R"(object "Track" {{ position = {{ 0, 2, 0 }}, SplinePath {{ {{ 0, 0, 0 }}, {{ 10, 0, 0 }} }},
                           object "Car" {{ SplineFollower {{ {} }} }} }})",
                      fields));
    auto& car = Named<SplineFollower>("Car");
    // Cleared on each start, because one test starts several cars in turn.
    ends = 0;
    car.endReached.Subscribe(&car, [this] { ++ends; });
    return car;
  }

  int ends = 0;
};

TEST_F(SplineFollowerTest, ReportsEachArrivalAtTheEndAndNoDepartureFromIt) {
  struct Case {
    std::string_view fields;
    int ends;
    float x;
  };
  // After one second at speed 23 from the end, the car has passed 10 and 20 and stands at 3, with
  // two arrivals; setting off from the end adds none. Going back and forth, it reaches the end
  // once, as the turn at the start does not count. The last car stays at 7.5, where -0.25 wraps
  // to.
  const Case cases[] = {{"speed = 4, position = 1", 0, 4},
                        {"speed = 23, position = 1", 2, 3},
                        {"speed = 1205", 120, 5},
                        {"speed = 23, wrapMode = 'Stop'", 1, 10},
                        {"speed = 23, wrapMode = 'BackAndForth'", 1, 3},
                        {"followMode = 'Timed', duration = 4", 0, 2.5},
                        {"speed = -1, position = -0.25", 0, 7.5}};
  for (const Case& expected : cases) {
    const SplineFollower& car = StartCar(expected.fields);
    Wait(1);
    EXPECT_EQ(ends, expected.ends) << expected.fields;
    EXPECT_LT(glm::distance(car.Position(), Vec3(expected.x, 2, 0)), 0.02) << expected.fields;
  }
}

TEST_F(SplineFollowerTest, StoppedAtTheEndItRunsAWholeLapNextTime) {
  SplineFollower& car = StartCar("speed = 7");
  // The handler stops the car during the arrival, about 1.43 seconds in, and the overshoot is
  // dropped, so the position is exactly 1.
  car.endReached.Subscribe(&car, [&car] { car.autoFollow = false; });
  Wait(2);
  EXPECT_EQ(car.PathPosition(), 1);
  car.autoFollow = true;
  Wait(1.4);
  // After 1.4 seconds the car has gone 9.8 of the 10 units, so neither leaving the end nor the lap
  // has been counted yet.
  EXPECT_EQ(ends, 1);
  Wait(0.1);
  EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace cove
