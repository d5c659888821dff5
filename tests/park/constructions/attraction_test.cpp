/*
 * Checks how an attraction is built, upgraded, queued for and ridden, and what happens when these
 * overlap. The tests change saved values or data before the park starts, then steer the attraction
 * by bus messages and by the ready flag of its ride. Guests on a ride are put far away, beyond x
 * 900, so counting them there tells who hasn't been released yet. Much depends on timing: an
 * upgrade swaps the model over a stretch of time in which rides may be waiting, running or ending.
 */
#include "engine/pointer/box_collider.h"
#include "state/game_data_manager.h"
#include "support/park_test.h"

namespace cove {
namespace {

using testing::IsEmpty;

class AttractionTest : public ParkTest {
 protected:
  AttractionTest() { dataChanges = "coaster.queueDefault = 7 coaster.duration = 5"; }

  // Looked up afresh on each call, because a test may start the park several times and a kept
  // reference would point into the previous one.
  static TestAttraction& Coaster() { return Named<TestAttraction>("ROLLER_COASTER"); }
  // The level sent here counts from zero: sending 4 shows objects meant for level 5.
  static void ReachLevel(int level) { Bus().Send("ROLLER_COASTER_UPGRADE_TICKET_PRICE_SUCCESS", level); }
  // Joins the names of all children, so a model left over from a swap would make the result differ
  // from a single name.
  static std::string Models() {
    std::string names;
    for (const Object* model : Coaster().GetObject().Children()) names += model->Name();
    return names;
  }
  static auto CountFarAway(const GuestList& guests) {
    return std::ranges::count_if(guests, [](const Handle<Guest>& guest) { return guest->Position().x > 900; });
  }
  /// Guests who stand in the queue of a ride that is held back until then.
  GuestList Queue(int count) {
    // Holding the ride back lets the whole group line up first. The ride is freed again on return,
    // so it can start as soon as time runs on.
    Named<TestRide>("Ride").ready = false;
    GuestList guests = SendGuestsTo(Coaster(), count);
    Wait(10);
    EXPECT_FALSE(Coaster().IsPlaying);
    Named<TestRide>("Ride").ready = true;
    return guests;
  }
};

TEST_F(AttractionTest, BuildingClearsTheSectionAndShowsTheModelOfTheLevel) {
  save.values["LevelTicketPriceWHEEL"] = 7;
  StartEmptyPark();
  EXPECT_EQ(Models(), "Ride");
  EXPECT_FALSE(Named<BoxCollider>("Section 2/Collider").IsEnabled());

  Bus().Send("BuildNewConstruction", ConstructionType::WHEEL);
  EXPECT_EQ(Sent("OnBuildConstruction"), 2);
  EXPECT_TRUE(Named<BoxCollider>("Section 2/Collider").IsEnabled());
  EXPECT_EQ(Named<EventShowConstructionInfoPopup>("Section 2/Collider").constructionType, ConstructionType::WHEEL);
  // The wild ground goes first and the garden follows between 1.5 and 1.7 seconds after the build.
  // The saved level is already high, so the first model to stand is the grand one.
  Wait(1.5);
  EXPECT_FALSE(Named("Section 2/Wild").IsActive());
  EXPECT_FALSE(Named("Section 2/Garden").IsActive());
  Wait(0.2);
  EXPECT_TRUE(Named("Section 2/Garden").IsActive());
  EXPECT_EQ(Named("WHEEL").Child(0).Name(), "Grand ride");
}

TEST_F(AttractionTest, AnUpgradeBeforeTheFirstModelStandsLeavesOneModel) {
  parkChanges = "park.traffic = false";
  StartTinyPark();
  Wait(1.5);
  // Both upgrades arrive while the first model is still on its way; neither may add a model of its
  // own.
  ReachLevel(4);
  ReachLevel(5);
  Wait(2);
  EXPECT_EQ(Models(), "Grand ride");
}

TEST_F(AttractionTest, ARideWaitsForAGuestWhoHasPaidAndReleasesItsRidersOneByOne) {
  StartEmptyPark();
  GuestList guests = SendGuestsTo(Coaster(), 2);
  Wait(2);
  guests.push_back(SendGuestsTo(Coaster(), 1).front());
  ASSERT_TRUE(WaitUntil([] { return Coaster().IsPlaying; }));
  EXPECT_EQ(Coaster().GetNumberOfGuestInLine(), 3);

  ASSERT_TRUE(WaitUntil([] { return Coaster().ridesEnded == 1; }));
  // One of the three riders is already out when the ride ends, and the others follow 0.28 seconds
  // apart. The attraction must count as playing until the last release is over, not merely until
  // the ride has ended.
  for (const int hidden : {2, 1, 0}) {
    EXPECT_EQ(CountFarAway(guests), hidden);
    EXPECT_TRUE(Coaster().IsPlaying);
    Wait(0.28);
  }
  EXPECT_FALSE(Coaster().IsPlaying);
}

TEST_F(AttractionTest, NoRideStartsOnAModelThatIsBeingSwapped) {
  StartEmptyPark();
  Queue(2);
  ReachLevel(5);
  Wait(1);
  ReachLevel(0);
  // The second upgrade begins the swap anew: 2.5 seconds have passed since the first but 1.5 since
  // the second, and the guests still wait.
  Wait(1.5);
  EXPECT_FALSE(Coaster().IsPlaying);
  Wait(1.2);
  EXPECT_TRUE(Coaster().IsPlaying);
}

TEST_F(AttractionTest, ASwapAtAnyMomentOfARideEndsItOnceAndLosesNobody) {
  // The moments fall at the very start, during the ride of 5 seconds, and while riders are being
  // let out one by one.
  for (const double moment : {0.0, 0.15, 2.0, 4.5, 5.6, 6.0}) {
    StartEmptyPark();
    const GuestList guests = Queue(4);
    Coaster().Play();
    Wait(moment);
    // While the ride hasn't ended, all four riders are still to be released. Later it is those
    // still far away, and the swap itself must not change that number.
    const auto stillToRelease = Coaster().ridesEnded == 0 ? 4 : CountFarAway(guests);
    ReachLevel(5);
    EXPECT_EQ(CountFarAway(guests), stillToRelease) << moment;
    EXPECT_TRUE(WaitUntil([] { return GuestsAbout().empty(); }, 20)) << moment;
    EXPECT_EQ(Coaster().ridesEnded, 1) << moment;
  }
  EXPECT_THAT(errors.Lines(), IsEmpty());
}

TEST_F(AttractionTest, GuestsWhoAreStillMovingUpWalkOnToTheirNewSlots) {
  dataChanges += " coaster.seatsDefault = 2";
  StartEmptyPark();
  const GuestList guests = Queue(5);
  // Slow guests are still walking to one slot when the line moves again, which is the case under
  // test.
  for (std::size_t i = 3; i < 5; ++i) guests[i]->SetSpeed(0.2F);
  Coaster().Play();
  ASSERT_TRUE(WaitUntil([] { return Sent("GuestOutQueueEvent") == 3; }));
  ASSERT_TRUE(guests[3]->IsWalking());
  Named<TestRide>("Ride").ready = false;
  for (std::size_t i = 3; i < 5; ++i) guests[i]->ReturnOldSpeed();
  Wait(3);

  // Three guests have left, so guests 3 and 4 now own slots 0 and 1, at z 43 and 41.5. Moving up
  // must not announce them again, hence five arrivals in all.
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_TRUE(Coaster().line.slots[i].isObjectInNode);
    EXPECT_NEAR(guests[3 + i]->Position().z, 43 - 1.5 * static_cast<double>(i), 0.1);
  }
  EXPECT_EQ(Sent("GuestInQueueEvent"), 5);
}

TEST_F(AttractionTest, ObjectsAppearWithTheirLevels) {
  save.values["LevelTicketPriceROLLER_COASTER"] = 2;
  StartEmptyPark(R"(object 'Extras' {
    ConstructionUpgrade { constructionType = 'ROLLER_COASTER',
      subObjects = { { subObject = 'Flag', level = 3 }, { subObject = 'Arch', level = 5 } } },
    object 'Flag' { active = false }, object 'Arch' { active = false } })");
  // A saved 2 stands for level 3, so Flag shows from the start.
  EXPECT_TRUE(Named("Flag").IsActive());
  ReachLevel(3);
  EXPECT_FALSE(Named("Arch").IsActive());
  ReachLevel(4);
  EXPECT_TRUE(Named("Arch").IsActive());
}

}  // namespace
}  // namespace cove
