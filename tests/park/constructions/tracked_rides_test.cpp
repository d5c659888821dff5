/*
 * Plays whole rides on straight tracks in simulated time and checks speed, running time, open cars
 * and the way riders come off. StartWith writes the ride prefab as Lua text and starts the park,
 * so it has to run before Depart, Cars or Follower. Depart seats the guests and waits for the
 * front car to move, after which SecondsLeft plays the ride out while measuring it. Expected times
 * are track length over speed. The last two tests skip StartWith and set up their own scene.
 */
#include "park/constructions/rides/tracked_rides.h"

#include "engine/machine/store.h"
#include "engine/motion/animator.h"
#include "engine/motion/spline_follower.h"
#include "park/constructions/rides/train_cars.h"
#include "state/common.h"
#include "support/ride_test.h"

namespace cove {
namespace {

constexpr std::string_view kFirstRideKey = SplineGameShowPeople::kFirstTimePlayRoller;
// In seconds. The park advances in frames, so a measured time may miss the exact quotient
// slightly.
constexpr double kTolerance = 0.15;

/// The first section's attraction with rides of 20 seconds and three cars, of which two are open.
class TrackedRideTest : public RideTest {
 protected:
  TrackedRideTest() { dataChanges = "coaster.queueDefault = 7 coaster.seatsDefault = 8 coaster.duration = 20"; }

  /// The track is straight and starts beside the exit. The cars are larger than life and lie on their sides.
  void StartWith(const std::string& kind, const std::string& rideModel, int length, const std::string& further = "") {
    // The changes and prefab files have to be in place before StartEmptyPark builds the park from
    // them.
    parkChanges = "park.attractions[1][2] = " + kind;
    files["prefabs/ride.lua"] = "return object 'Ride' { " + rideModel + R"( { trainCarPrefab = object 'Car' {
        SplineFollower {}, TrainCar { seatMesh = 'Cabin' },
        object 'Cabin' { rotation = { 0, 0, 90 }, scale = 2, each(4, function() return object 'Seat' { Seat {} } end) },
      } }, SplinePath { { 5, 0, -15 }, { 5, 0, -15 + )" +
                                std::to_string(length) + " } }, " + further + " }";
    // Both files hold the same text, so a ride swapped for the grand one still offers an object
    // named "Ride" with the same cars and track.
    files["prefabs/grand_ride.lua"] = files["prefabs/ride.lua"];
    StartEmptyPark();
  }
  // Looks the cars up again on each call, because a swap replaces the ride and would leave stored
  // pointers behind.
  static std::vector<TrainCar*> Cars() { return Named("Ride").GetAllInChildren<TrainCar>(); }
  static SplineFollower& Follower(std::size_t car) { return Cars().at(car)->Follower(); }
  /// Runs until that many guests sit and the front car leaves.
  GuestList Depart(int count) {
    GuestList riders = Board(count);
    EXPECT_TRUE(WaitUntil([] { return Follower(0).autoFollow; }));
    return riders;
  }
  // A rider who kept the cabin's pose would be caught here: its scale is 2, and its quarter turn
  // about z lays the up vector flat, with y at 0 instead of nearly 1.
  static void ExpectOnFoot(const GuestList& riders) {
    for (const Handle<Guest>& rider : riders) {
      const Pose& pose = rider->GetObject().WorldPose();
      EXPECT_LT(pose.position.x, 100);
      EXPECT_EQ(pose.scale, Vec3(1));
      EXPECT_GT((pose.rotation * kUp).y, 0.99F);
      EXPECT_FALSE(rider->IsInLine);
    }
  }
};

// One lap of 125 units in 20 seconds needs a speed of 6.25, which the first ride uses as it is.
// Two laps need 250 / 20 = 12.5, taken as 12, so later rides last 250 / 12, about 20.8 seconds.
TEST_F(TrackedRideTest, TheFirstRideIsOneLapAndEveryLaterOneTwoAtARoundedSpeed) {
  StartWith("RollerCoaster", "SplineGameShowPeople", 125);
  EXPECT_EQ(TheStore().GetInt(kFirstRideKey, -1), 0);
  const std::pair<float, double> speedsAndSeconds[] = {{6.25F, 20}, {12, 250 / 12.0}, {12, 250 / 12.0}};
  for (const auto& [speed, seconds] : speedsAndSeconds) {
    const GuestList riders = Depart(5);
    EXPECT_FLOAT_EQ(Follower(2).speed, speed);
    // A car has four seats, so the fifth rider must be outside the front car.
    EXPECT_EQ(
        std::ranges::count_if(
            riders, [](const Handle<Guest>& rider) { return rider->GetObject().IsWithin(Cars()[0]->GetObject()); }),
        4);
    EXPECT_NEAR(SecondsLeft(), seconds, kTolerance);
    EXPECT_EQ(TheStore().GetInt(kFirstRideKey), 1);
    // The closed third car runs with the train too, and it comes to rest at the same spot after
    // one lap or two.
    EXPECT_FLOAT_EQ(Follower(2).PathPosition(), 0.9F);
    Wait(1.5);
    ExpectOnFoot(riders);
  }
  EXPECT_EQ(Sent("RollerCoasterStart"), 3);
  EXPECT_EQ(Sent("RollerCoasterStop"), 3);
}

TEST_F(TrackedRideTest, ABoostSpeedsAMovingTrainUpAndASeatUpgradeOpensOneCar) {
  StartWith("HillTrack", "SplineGameShowPeople", 120);
  Depart(1);
  Wait(10);
  Common::IsBoostSpeedGameInPark.Set(true);
  EXPECT_EQ(std::ranges::count_if(Cars(), &TrainCar::IsActivated), 2);
  // Two upgrades take the open cars from two to three, which is the whole train.
  for (int i = 0; i < 2; ++i) Bus().Send("ROLLER_COASTER_UPGRADE_SEATING");
  EXPECT_EQ(std::ranges::count_if(Cars(), &TrainCar::IsActivated), 3);
  // Ten of the 20 seconds were left. The boost doubles the speed of the train under way, so five
  // remain.
  EXPECT_NEAR(SecondsLeft(), 5, kTolerance);
}

TEST_F(TrackedRideTest, ASwapAtAnyMomentEndsTheRideOnceAndLosesNoRider) {
  StartWith("RollerCoaster", "SplineGameShowPeople", 120);
  int rides = 0;
  // While seating, under way, just before the end, and during the release.
  for (const double moment : {0.1, 5.0, 19.5, 20.8}) {
    const GuestList riders = Board(6);
    Wait(moment);
    Bus().Send("ROLLER_COASTER_UPGRADE_TICKET_PRICE_SUCCESS", 5);
    Wait(3.3);
    ExpectOnFoot(riders);
    // This outlasts a full ride, so a ride that survived the swap would show up as a second stop
    // in the same round.
    Wait(25);
    EXPECT_EQ(Sent("RollerCoasterStop"), ++rides) << moment;
  }
}

TEST_F(TrackedRideTest, TheLagoonGoesOnceRoundAndItsSwimmerKeepsPace) {
  StartWith("WaterDino", "SubWaterDino", 90, R"(object 'Swimmer' { WaterDinoAnimControl {},
    Animator { controller = AnimatorController { state 'Swim' { speedParameter = 'Multiplier' } } } })");
  Depart(1);
  EXPECT_FLOAT_EQ(Named<Animator>("Swimmer").GetFloat("Multiplier"), 0.8F);
  // 90 units in 20 seconds ask for 4.5, taken as 4, and 90 / 4 is 22.5 seconds.
  EXPECT_NEAR(SecondsLeft(), 22.5, kTolerance);
  EXPECT_EQ(TheStore().GetInt(kFirstRideKey), 0);

  // A multiplier of zero does not reach the animator, so the swimmer keeps its last pace instead
  // of freezing.
  Named<SubWaterDino>("Ride").multiplier.Set(0);
  EXPECT_FLOAT_EQ(Named<Animator>("Swimmer").GetFloat("Multiplier"), 0.8F);
}

// 8 / 20 is 0.4, which would round to 0 and leave the train standing. The ride therefore keeps the
// unrounded speed and takes its full 20 seconds.
TEST_F(TrackedRideTest, ATrackWhoseSpeedWouldRoundToNothingIsStillRidden) {
  StartWith("WaterDino", "SubWaterDino", 8);
  Depart(1);
  EXPECT_NEAR(SecondsLeft(), 20, kTolerance);
}

TEST_F(TrackedRideTest, TheDropEndsWithItsLastOpenCarAndItsRidersWalkOut) {
  StartWith("UpDownGame", "SplinePingPongPathGame", 84);
  GuestList riders = Depart(5);
  Wait(0.5);
  // Half a second after the front car left, the second still waits: on this ride the cars start
  // one by one.
  EXPECT_FALSE(Follower(1).autoFollow);
  EXPECT_NEAR(SecondsLeft(), 20.1, kTolerance);
  EXPECT_FALSE(Follower(2).autoFollow);
  // When the ride ends the last rider is still at x = 5, where the track lies, and has yet to walk
  // out.
  EXPECT_NEAR(riders.back()->Position().x, 5, 0.01);
  Wait(1.5);
  ExpectOnFoot(riders);
  EXPECT_TRUE(WaitUntil([] { return GuestsAbout().empty(); }));

  riders = Depart(5);
  Bus().Send("ROLLER_COASTER_UPGRADE_TICKET_PRICE_SUCCESS", 5);
  Wait(3);
  ExpectOnFoot(riders);
  EXPECT_TRUE(WaitUntil([] { return GuestsAbout().empty(); }));
}

// A lap is 10 units at speed 10, so one second. At 1.5 seconds the wagon is in its second lap, and
// it halts at about 2. Had it run on, a second session would have been counted by 4.5 seconds.
TEST_F(TrackedRideTest, ALocomobileHaltsItsCarsAfterEverySecondLap) {
  StartEmptyPark(R"(object 'Track' { SplinePath { { 0, 0, 0 }, { 0, 0, 10 } },
    object 'Engine' { SplineFollower {}, Locomobile { speed = 10, abstractTrain = { 'Wagon' } } },
    object 'Wagon' { SplineFollower {}, TrainCar { seatMesh = 'Cabin' }, object 'Cabin' {} } })");
  int sessions = 0;
  Named<Locomobile>("Engine").CompleteSessionOfPlay = [&sessions] { ++sessions; };
  for (const char* name : {"Engine", "Wagon"}) Named<SplineFollower>(name).autoFollow = true;
  Wait(1.5);
  EXPECT_TRUE(Named<SplineFollower>("Wagon").autoFollow);
  Wait(3);
  EXPECT_FALSE(Named<SplineFollower>("Wagon").autoFollow);
  EXPECT_EQ(sessions, 1);
}

// The 20 seconds of the fixture are bounded from both sides: still playing at 19.9, finished at
// 20.7.
TEST_F(TrackedRideTest, TheShootingGalleryHoldsItsPlayersForTheRideTime) {
  parkChanges = "park.attractions[1][2] = ShootingGallery";
  StartEmptyPark();
  const GuestList players = Board(2);
  Wait(19.9);
  EXPECT_TRUE(Attraction().IsPlaying);
  Wait(0.8);
  EXPECT_FALSE(Attraction().IsPlaying);
  ExpectOnFoot(players);
}

}  // namespace
}  // namespace cove
