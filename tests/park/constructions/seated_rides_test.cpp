/*
 * Checks the rides that carry guests in vehicles: wheels, balloons and a cinema. The fixture
 * writes a ride prefab to suit each test, starts the park with that kind of attraction and boards
 * guests. The tests then compare the motion, the time left and the riders' places with the length
 * of the ride. Boosts, seat upgrades and model swaps are sent in the middle of this to see that a
 * ride still ends once and on time.
 */
#include "park/constructions/rides/seated_rides.h"

#include "engine/motion/spline_follower.h"
#include "engine/motion/tween_animation.h"
#include "state/common.h"
#include "support/ride_test.h"

namespace cove {
namespace {

// Must agree with the coaster.duration set in the fixture, since the expected times are worked out
// from it.
constexpr double kRideSeconds = 8;

/// The first section's attraction with three vehicles, of which two are open.
class SeatedRideTest : public RideTest {
 protected:
  SeatedRideTest() { dataChanges = "coaster.queueDefault = 7 coaster.seatsDefault = 8 coaster.duration = 8"; }

  // The model text follows the object's opening brace and gets its comma here, whereas the text
  // for each car must bring its own trailing comma. Each car has four seats, so the default of 8
  // opens two of the three.
  void StartWith(const std::string& kind, const std::string& rideModel, const std::string& onEachCar = "") {
    parkChanges = "park.attractions[1][2] = " + kind;
    files["prefabs/ride.lua"] = "local cars = { 'Car 1', 'Car 2', 'Car 3' } return object 'Ride' { " + rideModel + R"(,
      object 'Pivot' {
        SplinePath { closed = true, { 0, 0, 0 }, { 10, 5, 0 }, { 5, 5, 10 } },
        each(cars, function(name, car) return object(name) {
          active = false, position = { 0, 0, 5 * car }, WheelCar {}, )" +
                                onEachCar + R"(
          each(4, function(i) return object('Seat ' .. i) { position = { i, 0, 0 }, Seat {} } end),
        } end),
      } })";
    // The higher level uses the same prefab, so a swap puts up an equal ride and the lookups by
    // name still work.
    files["prefabs/grand_ride.lua"] = files["prefabs/ride.lua"];
    StartEmptyPark();
  }

  const std::string wheel =
      "SubFerrisWheel { wheelCars = cars, wheelPivot = 'Pivot', rotateAxis = 'Y', directionRotate = 'CounterClockwise' "
      "}";
};

TEST_F(SeatedRideTest, EachSeatUpgradeOpensOneVehicleWhileThereIsOne) {
  StartWith("FerrisWheel", wheel);
  EXPECT_TRUE(Named("Car 2").IsActive());
  EXPECT_FALSE(Named("Car 3").IsActive());

  auto& model = Named<SubFerrisWheel>("Ride");
  int upgrades = 0;
  model.OnUpgradeSeatEvent.Subscribe(&model, [&upgrades] { ++upgrades; });
  Bus().Send("ROLLER_COASTER_UPGRADE_SEATING");
  EXPECT_TRUE(Named("Car 3").IsActive());
  Bus().Send("ROLLER_COASTER_UPGRADE_SEATING");
  // The second upgrade finds no closed vehicle left, yet it is still announced.
  EXPECT_EQ(upgrades, 2);
}

TEST_F(SeatedRideTest, AWheelCarriesItsRidersTwiceRoundAndStopsWhereItBeganWhateverTheBoostDoes) {
  StartWith("FerrisWheel", wheel);
  const GuestList riders = Board(5);
  // Two turns in 8 seconds make 4 seconds a turn, so one second after the 0.3 of delay the wheel
  // has gone a quarter round.
  Wait(0.3 + kRideSeconds / 8);
  EXPECT_LT(Named("Pivot").Forward().x, -0.98F);
  const Object& seat = Named("Car 2/Seat 1");
  const auto sitsThere = [&seat](const Handle<Guest>& rider) {
    return glm::distance(rider->Position(), seat.Position()) < 0.01F &&
           glm::dot(rider->GetObject().Forward(), seat.Forward()) > 0.99F;
  };
  // Five riders fill the four seats of Car 1 and the first seat of Car 2, where exactly one must
  // sit and face with the seat although the wheel has turned.
  EXPECT_EQ(std::ranges::count_if(riders, sitsThere), 1);

  Common::IsBoostSpeedGameInPark.Set(true);
  Wait(1);
  Common::IsBoostSpeedGameInPark.Set(false);
  // Seven seconds were left before the boost. One boosted second uses up two of them, and 5
  // remain.
  EXPECT_NEAR(SecondsLeft(), 5, 0.15);
  EXPECT_FLOAT_EQ(Named("Pivot").Forward().z, 1);
  EXPECT_EQ(Sent("GroundFerrisStart"), 0);
}

TEST_F(SeatedRideTest, AGroundWheelRunsItsSceneryAndASwapEndsItsRideOnce) {
  StartWith("GroundFerris", wheel + R"(, object 'Cog' {
    TweenAnimation { rotate = { 0, 360, 0 }, loops = FOR_EVER },
    DinoWheelAnim {
      tweenAnimations = { '.' }, eventStartReceived = 'GroundFerrisStart', eventStopReceived = 'GroundFerrisStop' } })");
  EXPECT_FALSE(Named<TweenAnimation>("Cog").IsPlaying());
  const GuestList riders = Board(4);
  EXPECT_TRUE(Named<TweenAnimation>("Cog").IsPlaying());

  Bus().Send("ROLLER_COASTER_UPGRADE_TICKET_PRICE_SUCCESS", 5);
  Wait(3);
  for (const Handle<Guest>& rider : riders) EXPECT_LT(rider->Position().x, 100);
  // Waiting past the time at which the ride would have ended by itself shows that the swap has
  // cancelled that end, so the stop is sent once.
  Wait(kRideSeconds);
  EXPECT_FALSE(Attraction().IsPlaying);
  EXPECT_EQ(Sent("GroundFerrisStop"), 1);
}

TEST_F(SeatedRideTest, BalloonsWithRidersLeaveASecondApartAndTheLastOneBackEndsTheRide) {
  StartWith("Balloon", "SubBalloon { wheelCars = cars, splineFollowers = cars }", "SplineFollower {},");
  // With the third car open, six riders fill Car 1, put two in Car 2 and leave Car 3 empty, so Car
  // 3 must stay at the start of its path.
  Bus().Send("ROLLER_COASTER_UPGRADE_SEATING");
  // The second round shows that the balloons begin again from the start of their path.
  for (int ride = 0; ride < 2; ++ride) {
    Board(6);
    Wait(1);
    EXPECT_TRUE(Named<SplineFollower>("Car 1").autoFollow);
    EXPECT_FALSE(Named<SplineFollower>("Car 2").autoFollow);
    // Car 2 leaves at 0.3 + 1 seconds and flies for 8, ending at 9.3; one second has passed, so
    // 8.3 are left.
    EXPECT_NEAR(SecondsLeft(), 0.3 + kRideSeconds, 0.15);
    EXPECT_FLOAT_EQ(Named<SplineFollower>("Car 1").PathPosition(), 1);
    EXPECT_FLOAT_EQ(Named<SplineFollower>("Car 3").PathPosition(), 0);
    Wait(2);
  }
}

TEST_F(SeatedRideTest, ABoostHalvesWhatIsLeftOfTheFilm) {
  StartWith("Cinema", "SubCinema { wheelCars = cars }");
  Board(1);
  Wait(kRideSeconds / 2);
  Common::IsBoostSpeedGameInPark.Set(true);
  // Half the film leaves 4 seconds, which the boost cuts to 2.
  EXPECT_NEAR(SecondsLeft(), kRideSeconds / 4, 0.1);
}

}  // namespace
}  // namespace cove
