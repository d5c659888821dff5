/*
 * Checks the car park's places, barrier and cars by sending cars to its waiting line and following
 * the messages they cause. Upgrades add places on the ground and later in the basement. A car's
 * visit takes long, so the tests wait for a message with a generous limit instead of a fixed time.
 */
#include "park/constructions/car_park/car_park_controller.h"
#include "park/movers/car.h"
#include "support/park_test.h"

namespace cove {
namespace {

class CarParkTest : public ParkTest {
 protected:
  static CarParkController& CarPark() { return Named<CarParkController>("Car park"); }
  static Car& SendCar() {
    Car& car = *Car::Spawn({-40, 0, 0});
    CarPark().GotoWaitingLine(car);
    return car;
  }
  // Scenery that makes way is shrunk to nothing rather than switched off, so its scale is what
  // tells.
  static bool IsGone(const std::string& group) { return Named(group + "/Part").LocalScale() == Vec3(0); }
};

TEST_F(CarParkTest, GrowsOnTheGroundAndThenInTheBasement) {
  StartEmptyPark();
  EXPECT_EQ(CarPark().GetAllEmptySlot().size(), 4);
  EXPECT_FALSE(Named("Fence 5").IsActive());

  Bus().Send("CAR_PARK_UPGRADE_PARKING_SPACE", 2);
  Wait(1);
  // New places open between 1 and 1.5 seconds after the upgrade, not at once.
  EXPECT_EQ(CarPark().GetAllEmptySlot().size(), 4);
  Wait(0.5);
  EXPECT_EQ(CarPark().GetAllEmptySlot().size(), 6);
  EXPECT_TRUE(Named("Fence 6").IsActive());
  EXPECT_TRUE(IsGone("Trees"));
  EXPECT_FALSE(IsGone("Rock"));

  Bus().Send("CAR_PARK_UPGRADE_PARKING_SPACE", 2);
  Bus().Send("CAR_PARK_UPGRADE_PARKING_SPACE", 2);
  // The ground stands at six places, so these two upgrades of 2 go to the basement, 2 + 2 = 4, and
  // are counted there without delay.
  EXPECT_EQ(CarPark().BasementSlot(), 4);
  Wait(1);
  EXPECT_TRUE(IsGone("Rock"));
  EXPECT_TRUE(Named("Roof").IsActive());
}

TEST_F(CarParkTest, AFullCarParkShutsItsBarrierUntilADriverLeaves) {
  dataChanges = "data.carParkContent.defaultSlot = 1";
  StartEmptyPark();
  SendCar();
  Wait(1);
  const Car& second = SendCar();
  ASSERT_TRUE(WaitUntil([] { return CarPark().PropertyhasEmptySlot.Get(); }));
  Wait(1.5);
  // The arm is up at 80 degrees and must be level again five seconds later, with the second car
  // held at the head of the line.
  EXPECT_NEAR(ToEuler(Named("Left arm").LocalRotation()).z, 80, 0.01);
  Wait(5);
  EXPECT_NEAR(ToEuler(Named("Left arm").LocalRotation()).z, 0, 0.01);
  EXPECT_EQ(CarPark().slotWaitingCarLine.slots.front().movingObject, &second);

  ASSERT_TRUE(WaitUntil([] { return Sent("CarOut") == 1; }, 120));
  // The place freed by the first car must let the waiting one in without another message from the
  // test.
  EXPECT_TRUE(WaitUntil([] { return Sent("CarIn") == 2; }, 5));
}

TEST_F(CarParkTest, ACarReversesOutOfItsPlaceWithoutTurningRound) {
  StartEmptyPark();
  const Car& car = SendCar();
  const Object& body = *car.GetObject().Find("Body");
  ASSERT_TRUE(WaitUntil([] { return Sent("CarStartBackwardEvent") == 1; }, 120));
  EXPECT_NEAR(body.Position().z, 6, 0.1);
  ASSERT_TRUE(WaitUntil([] { return Sent("CarStopBackwardEvent") == 1; }, 5));
  // The car object ends its reverse at z 0 while the body still faces the place it left. The body
  // must also hang under the car again, or the two would drift apart on the next drive.
  EXPECT_NEAR(car.Position().z, 0, 0.1);
  EXPECT_GT(body.Forward().z, 0.9);
  EXPECT_EQ(body.Parent(), &car.GetObject());
}

TEST_F(CarParkTest, ReusingABasementCarLeavesItsLastGuestsAlone) {
  dataChanges = "data.carParkContent.defaultSlot = 7";
  StartEmptyPark();
  CarPark().LockAllSlot();
  Car& car = SendCar();
  Frames();
  // This is a copy of the list, taken before the car is used again; the car's own list will then
  // hold the next party.
  const GuestList party = car.SeatingController()->GetListGuest();
  ASSERT_TRUE(WaitUntil([&] { return !car.IsActive(); }));
  // The test makes sense only if the same car object comes back. The first party must go on
  // walking while the second sits.
  ASSERT_EQ(&SendCar(), &car);
  Wait(2.5);

  EXPECT_EQ(CarPark().BasementSlot(), 0);
  EXPECT_TRUE(party.front()->Info.IsFromBasement);
  for (const Handle<Guest>& guest : party) EXPECT_TRUE(guest->IsWalking());
  for (const Handle<Guest>& guest : car.SeatingController()->GetListGuest())
    EXPECT_EQ(guest->pose.Get(), GuestPose::Sit);
}

}  // namespace
}  // namespace cove
