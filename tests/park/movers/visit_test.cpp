/*
 * Plays complete visits, from the arrival of a car to its departure, and checks that guests,
 * queues, parking places and messages add up afterwards. Some tests use an empty park and spawn
 * what they need, while others start the tiny park, whose spawner sends cars. Changes to the save,
 * the data and the park are set before the start, which reads them. Most checks compare message
 * counts, since a guest or car lost on the way would leave two of them unequal.
 */
#include "engine/motion/animator.h"
#include "park/constructions/car_park/car_park_controller.h"
#include "park/constructions/entrance/ticket_entrance.h"
#include "park/movers/car.h"
#include "park/movers/car_spawner.h"
#include "park/movers/guest_manager.h"
#include "state/game_data_manager.h"
#include "state/messages.h"
#include "support/park_test.h"

namespace cove {
namespace {

using enum ConstructionType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using VisitTest = ParkTest;

TEST_F(VisitTest, ADriverParksChecksInRidesAndDrivesHome) {
  StartEmptyPark();
  auto& carPark = Named<CarParkController>("Car park");
  // Spawned by hand, as nothing else brings cars in this test.
  Car& car = *Car::Spawn({-40, 0, 0});
  carPark.GotoWaitingLine(car);
  Frames();
  // Taken while the party still sits in the car. The driver is read again after leaving the park,
  // when the guest is inactive but still exists.
  const GuestList party = car.SeatingController()->GetListGuest();
  Guest& driver = *party.front();
  std::vector<std::string_view> poses;
  // The predicate also keeps the history: it notes a pose when it changes and skips "Idle". A halt
  // in a queue thus does not split one walk into two. The result reads car, walk, ride, walk, car.
  ASSERT_TRUE(WaitUntil(
      [&] {
        const std::string_view pose = driver.Get<Animator>()->CurrentState();
        if (pose != "Idle" && (poses.empty() || poses.back() != pose)) poses.push_back(pose);
        return GuestsAbout().empty();
      },
      200));

  EXPECT_THAT(poses, ElementsAre("Sit", "Walk", "Sit", "Walk", "Sit"));
  // A guest buys one entrance ticket and one ride ticket and enters and leaves one queue, so all
  // four counts equal the size of the party.
  for (const std::string& message : {MessageName::BuyTicket(ENTRANCE_TICKETS), MessageName::BuyTicket(ROLLER_COASTER),
                                     std::string("GuestInQueueEvent"), std::string("GuestOutQueueEvent")}) {
    EXPECT_EQ(Sent(message), std::ssize(party)) << message;
  }
  for (const auto* message : {"CarIn", "CarOut", "CarStartBackwardEvent", "MessageAfterTakeDownGuestFromCar"}) {
    EXPECT_EQ(Sent(message), 1) << message;
  }
  EXPECT_EQ(carPark.GetAllEmptySlot().size(), 4);
  EXPECT_THAT(FindAllByType<Car>(), IsEmpty());
  EXPECT_THAT(GuestManager::Instance->guests, IsEmpty());
  // The mark has to be gone, or the guest would come back from the pool as a driver.
  EXPECT_FALSE(driver.Info.IsDriver);
  EXPECT_EQ(car.GetObject().FindChild("Body")->LocalScale(), Vec3(1));
  EXPECT_THAT(errors.Lines(), IsEmpty());
}

TEST_F(VisitTest, EverythingAddsUpAfterACrowdedHalfHourOfUpgrades) {
  dataChanges = "data.carParkContent.amountSlotUpgrade = 10 data.carParkContent.lstCarEntranceDataUpgrade = {30,30,30}";
  save.values["CurrentParkSpacing"] = 2;
  save.values["CurrentAmountEntranceTicket"] = 3;
  save.values["IsGameBuiledWHEEL"] = 1;
  // Runs everything with steps of 0.1 and about 0.033 seconds, as the sums must not depend on the
  // frame rate.
  for (const int framesPerSecond : {10, 30}) {
    frameSeconds = 1.0F / static_cast<float>(framesPerSecond);
    StartTinyPark();
    auto& entrance = Named<TicketEntrance>("Entrance");
    // 250 rounds of 7.3 seconds are 1825 seconds, a little over 30 minutes.
    for (int round = 0; round < 250; ++round) {
      Wait(7.3);
      Common::IsBoostFreeCheckIn.Set(round % 3 != 0);
      // The price upgrade comes 50 times and the queue upgrade 7 times, both also in round 0,
      // before the queues have filled.
      if (round % 5 == 0) Bus().Send("ROLLER_COASTER_UPGRADE_TICKET_PRICE_SUCCESS", 5);
      if (round % 40 == 0) Bus().Send("WHEEL_UPGRADE_QUEUE");
      for (const Line& line : entrance.lines) {
        // Counts guests who have arrived in line. A slot may already belong to someone still
        // walking to it, so taken slots and standing guests are two separate numbers.
        const auto standing = std::ranges::count_if(line.slots, [](const Slot& slot) {
          return slot.movingObject && dynamic_cast<Guest&>(*slot.movingObject).IsInLine;
        });
        ASSERT_EQ(line.currentGuestInQueue.Get(), standing);
        ASSERT_EQ(line.currentAvailableSlot.Get(), line.FreeSlotCount());
      }
    }
    // Without new cars the park can drain, and only then do the totals below have to match
    // exactly.
    Named("Spawner").Destroy();
    ASSERT_TRUE(WaitUntil([] { return GuestsAbout().empty(); }, 400));

    auto& carPark = Named<CarParkController>("Car park");
    EXPECT_EQ(carPark.GetAllEmptySlot().size(), 6);
    EXPECT_EQ(carPark.BasementSlot(), 18);
    EXPECT_EQ(carPark.slotWaitingCarLine.currentAvailableSlot.Get(), 3);
    EXPECT_GT(Sent("CarIn"), 300);
    EXPECT_EQ(Sent("CarOut"), Sent("CarIn"));
    // One ride ticket stands for one stay in a queue, so the sum over both rides must equal the
    // entries and the exits.
    const int tickets = Sent(MessageName::BuyTicket(ROLLER_COASTER)) + Sent(MessageName::BuyTicket(WHEEL));
    EXPECT_GT(tickets, 300);
    EXPECT_EQ(Sent("GuestInQueueEvent"), tickets);
    EXPECT_EQ(Sent("GuestOutQueueEvent"), tickets);
    EXPECT_THAT(FindAllByType<Car>(), IsEmpty());
    EXPECT_THAT(errors.Lines(), IsEmpty());
  }
}

TEST_F(VisitTest, TheSceneCanBeReloadedInTheMiddleOfEverything) {
  StartTinyPark();
  ASSERT_TRUE(WaitUntil([] { return Named<TestAttraction>("ROLLER_COASTER").IsPlaying; }));
  ReloadPark();
  EXPECT_THAT(GuestsAbout(), IsEmpty());
  // Looks the ride up inside the predicate, because the reload has replaced the earlier objects.
  EXPECT_TRUE(WaitUntil([] { return Named<TestAttraction>("ROLLER_COASTER").ridesEnded > 0; }, 90));
  EXPECT_THAT(errors.Lines(), IsEmpty());
}

TEST_F(VisitTest, AGuestPicksTheEmptiestAttractionOrWandersAndGivesUp) {
  save.values["IsGameBuiledWHEEL"] = 1;
  StartEmptyPark();
  auto& coaster = Named<TestAttraction>("ROLLER_COASTER");
  auto& wheel = Named<TestAttraction>("WHEEL");
  // Keeps the rides from taking guests, so the queues can only fill.
  for (auto* ride : FindAllByType<TestRide>()) ride->ready = false;
  for (int i = 0; i < 8; ++i) {
    Guest& guest = *Guest::Spawn(kPlaza);
    GuestManager::Instance->GetListPlayableConstruction(guest);
    // Equal queues favour the coaster, and its new guest then makes the wheel the emptier one. The
    // eight guests alternate and end as four and four.
    EXPECT_EQ(guest.destinationSlot->parentLine, i % 2 == 0 ? &coaster.line : &wheel.line) << i;
  }

  // Both queues are full by now, so the ninth guest gets three nodes to stroll past, then leaves
  // without having queued.
  Guest& latecomer = *Guest::Spawn(kPlaza);
  GuestManager::Instance->GetListPlayableConstruction(latecomer);
  EXPECT_EQ(latecomer.Info.randomNodes.size(), 3);
  EXPECT_TRUE(WaitUntil([&] { return !latecomer.IsActive(); }));
  EXPECT_EQ(Sent("GuestInQueueEvent"), 8);
}

TEST_F(VisitTest, CarsComeAtTheirIntervalOnceTheTutorialAllows) {
  save.values["IsTutoriaShowed"] = 0;
  StartTinyPark();
  const auto cars = [] { return FindAllByType<CarSeatingController>().size(); };
  Wait(15);
  EXPECT_EQ(cars(), 0);
  Named<CarSpawner>("Spawner").DisableTutorial();
  Bus().Send("TimeSpawnCarChange", 2.0F);
  // The new interval of 2 seconds does not shorten the wait already under way, or a car would have
  // come by now. Later cars do follow it, so two are there at 7.5 seconds.
  Wait(4.5);
  EXPECT_EQ(cars(), 0);
  Wait(3);
  EXPECT_EQ(cars(), 2);
}

TEST_F(VisitTest, AReturningPlayerFindsParkedCarsAndTheirGuests) {
  // The car count stops at 4, but the party grows with the number of places: 30 places give 4 cars
  // with 2 guests each, 100 give 4 with 6.
  const std::tuple<int, int, int> placesCarsAndGuests[] = {{4, 0, 0}, {10, 2, 2}, {30, 4, 8}, {100, 4, 24}};
  for (const auto& [places, cars, guests] : placesCarsAndGuests) {
    dataChanges = fmt::format("data.carParkContent.defaultSlot = {}", places);
    StartTinyPark();
    Wait(2.1);
    std::vector<Guest*> seeded = GuestsAbout();
    // Leaves out guests who sit, such as those in cars still arriving, so that the guests already
    // on foot remain.
    std::erase_if(seeded, [](const Guest* guest) { return guest->pose.Get() == GuestPose::Sit; });
    EXPECT_EQ(Sent("CarIn"), cars) << places;
    EXPECT_EQ(std::ssize(seeded), guests) << places;
    EXPECT_EQ(std::ranges::count_if(seeded, [](const Guest* guest) { return guest->Info.IsDriver; }), cars) << places;
  }
}

TEST_F(VisitTest, ANodeThatIsMissingOrCannotBeReachedStopsTheStart) {
  // The start checks ways in both directions: the first spot has no line at all, and the second
  // can be entered but not left. The last case connects the spot properly so that the fault is
  // found on the road instead.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"park.paths:node('spot', {50,0,50})", R"(no way from "forecourt" (4) to "spot")"},
      {"park.paths:node('spot', {50,0,50}) park.paths:line{'plaza', 'spot', one_way=true}", R"(no way from "spot")"},
      {"park.paths.ids.spot, park.paths.nodes.spot = 999, {}", "has no node 999"},
      {"park.paths:id 'spot' park.paths:line{'plaza', park.paths:node('spot', {50,0,50})} "
       "park.road:line{'aisle 3', 'place 3', disabled=true}",
       R"("Road" has no way from "waiting 1")"},
  };
  for (const auto& [changes, fault] : cases) {
    parkChanges = changes;
    const std::string scene = WithTinyPark(
        "object 'Photo' { PhotoArea { percentage = 1, nodePosition = require('lib.tiny_park').paths:id 'spot' } }");
    EXPECT_THAT(StartFault(scene), HasSubstr(fault));
  }
}

}  // namespace
}  // namespace cove
