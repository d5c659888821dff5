/*
 * Checks the small stops a guest may visit between rides: a snack stall, a restroom and a photo
 * spot. A test starts a park with one stop, offers it to a guest and watches a counter that the
 * stop's callback raises when the guest may go on. A percentage of 100 takes chance out of the
 * choice.
 */
#include "park/constructions/stops/food_construction.h"
#include "park/movers/guest_manager.h"
#include "support/park_test.h"

namespace cove {
namespace {

class StopsTest : public ParkTest {
 protected:
  StopsTest() {
    parkChanges =
        R"(park.pools = { { name = 'Cone', prefab = object 'Cone' { Food { minSecond = 20, maxSecond = 20 } } } })";
  }

  /// The stop's component may use `bench`, the id of a node at (16, 0, 28).
  void StartWith(std::string_view stop) {
    // The stop's text becomes the body of a Lua function whose argument is the node id, which is
    // how it can name `bench`.
    StartEmptyPark(fmt::format(
        "object 'Stop' {{ (function(bench) return {} end)(require('lib.tiny_park').paths:id 'bench') }}", stop));
    guest = Guest::Spawn(kPlaza);
  }
  void Offer() {
    // Reset before the offer, because a stop that turns the guest down calls back at once, within
    // the call below.
    done = 0;
    Named<AdditionalConstructionManager>("Stops").ChooseConstruction(*guest, [this] { ++done; });
  }
  static bool IsAnyoneEating() { return FindByType<Food>() != nullptr; }

  Handle<Guest> guest;
  int done = 0;
};

TEST_F(StopsTest, AStallOpensWithItsAttractionAndSellsOneSnackAtATime) {
  StartWith(R"(FoodConstruction { extraConstructionData = ExtraConstructionData { constructionType = 'WHEEL',
    percentage = 100, delaySecondToGetFood = 2, nameOfFoodPrefab = 'Cone', nodeIdDatas = { bench } } })");
  Offer();
  // The stall belongs to the wheel, which isn't built yet, so the guest is released immediately.
  EXPECT_EQ(done, 1);

  Bus().Send("BuildNewConstruction", ConstructionType::WHEEL);
  Offer();
  ASSERT_TRUE(WaitUntil([&] { return done == 1; }));
  EXPECT_NE(guest->GetObject().Find("Hand/Cone"), nullptr);
  Offer();
  // A guest with a cone in hand is passed on at once instead of being sold a second.
  EXPECT_EQ(done, 1);
  Wait(20.1);
  EXPECT_FALSE(IsAnyoneEating());

  Offer();
  ASSERT_TRUE(WaitUntil(IsAnyoneEating));
  // A guest returned while still eating must give up its cone, or it would carry it into its next
  // visit.
  GuestManager::ReturnPool(*guest);
  EXPECT_EQ(guest->GetObject().Find("Cone"), nullptr);
}

TEST_F(StopsTest, TheRestroomAndThePhotoSpotTurnAGuestAndKeepItForTheirTime) {
  // Appended, because the fixture has already put the snack pool into this text.
  parkChanges += " park.stops = { 'Stop' }";
  const std::tuple<std::string_view, double, Vec3> cases[] = {
      {"WcArea { slotList = { bench }, percentage = 100 }", 3, kForward},
      {"PhotoArea { nodePosition = bench, percentage = 100 }", 4, -kRight},
  };
  for (const auto& [stop, seconds, facing] : cases) {
    StartWith(stop);
    Offer();
    // The stay is timed from the end of the walk. The guest must already face the right way then
    // and be kept until at least 0.1 seconds before its time is up.
    ASSERT_TRUE(WaitUntil([&] { return !guest->IsUnderWay(); }));
    EXPECT_NEAR(glm::dot(guest->GetObject().Forward(), facing), 1, 0.001) << stop;
    Wait(seconds - 0.1);
    EXPECT_EQ(done, 0) << stop;
    Wait(5);
    EXPECT_EQ(done, 1) << stop;
  }
}

}  // namespace
}  // namespace cove
