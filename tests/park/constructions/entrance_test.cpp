/*
 * Checks how guests choose a ticket line, how long the booth takes to serve them, and which sales
 * and queue lengths are announced. The fixture starts the park and records both announcements from
 * the bus, so a test reads the lists afterwards. A guest is counted on reaching a slot in the
 * line, and a sale follows when the countdown for the head of the line has run out or is cut
 * short.
 */
#include "park/constructions/entrance/ticket_entrance.h"
#include "park/movers/guest_manager.h"
#include "state/messages.h"
#include "support/park_test.h"

namespace cove {
namespace {

using testing::ElementsAre;

class EntranceTest : public ParkTest {
 protected:
  EntranceTest() {
    // The park is already running when a test body begins, so changes to its data there would come
    // too late.
    StartEmptyPark();
    Bus().Listen(
        "UpdateQueueTicketEntrance0", Owner::None(), [this](int count) { counts.push_back(count); }, Takes::Now);
    Bus().Listen(
        "BuyTicket_ENTRANCE_TICKETS", Owner::None(), [this](TicketSale sale) { sales.push_back(sale.isVip); },
        Takes::Now);
  }

  static Line& LineOf(int booth) { return Named<TicketEntrance>("Entrance").lines[booth]; }
  /// A guest who has just chosen a line, or turned back.
  Guest& Arrive() {
    Guest& guest = *Guest::Spawn(kForecourt);
    GuestManager::Instance->GuestGoToTicketEntrance(&guest);
    Wait(0.4);
    return guest;
  }
  bool WaitForHead() {
    return WaitUntil([] { return LineOf(0).slots.front().isObjectInNode; });
  }

  std::vector<int> counts;
  std::vector<bool> sales;
};

TEST_F(EntranceTest, GuestsJoinTheEmptiestOpenLineAndTurnBackWhenAllAreFull) {
  Bus().Send("ENTRANCE_TICKETS_UPGRADE_BUILD_NEW_TICKET");
  EXPECT_EQ(Sent("UpdateQueueTicketEntrance1"), 1);
  for (int i = 0; i < 6; ++i) {
    const Guest& guest = Arrive();
    EXPECT_EQ(LineOf(i % 2).slots[i / 2].movingObject, &guest) << i;
  }
  const Guest& latecomer = Arrive();
  Wait(4);
  EXPECT_FALSE(latecomer.IsActive());
}

TEST_F(EntranceTest, AnUpgradeShortensTheNextCountdownButNotTheRunningOne) {
  // Making the first guest a VIP lets the recorded sales show who was served first.
  Arrive().SetVipGuest(true);
  Arrive();
  ASSERT_TRUE(WaitForHead());
  Frames();
  Bus().Send("UpgradeEntrance", EntranceUpgrade{0, 2.5F});
  // The running countdown keeps its old length and ends between 4.8 and 5.1 seconds. The next one
  // uses the new 2.5.
  Wait(4.8);
  EXPECT_THAT(sales, ElementsAre());
  Wait(0.3);
  EXPECT_THAT(sales, ElementsAre(true));
  ASSERT_TRUE(WaitForHead());
  Wait(2.6);
  EXPECT_THAT(sales, ElementsAre(true, false));
  EXPECT_THAT(counts, ElementsAre(1, 2, 1, 0));
}

TEST_F(EntranceTest, FreeCheckInCutsTheCountdownShortOnce) {
  Arrive();
  Arrive();
  ASSERT_TRUE(WaitForHead());
  Wait(3);
  Common::IsBoostFreeCheckIn.Set(true);
  // Switched off at once, the boost serves the head alone; the second guest must wait out a
  // countdown of its own.
  Common::IsBoostFreeCheckIn.Set(false);
  EXPECT_EQ(sales.size(), 1);
  Wait(4);
  EXPECT_EQ(sales.size(), 1);
}

TEST_F(EntranceTest, AGuestAdmittedWhileStillWalkingUpIsNeverCounted) {
  Arrive();
  Arrive();
  Common::IsBoostFreeCheckIn.Set(true);
  // The sale is made before the guest has reached the slot, so the counts below come from the
  // second guest alone: 1 on arrival, 0 after its sale.
  EXPECT_EQ(sales.size(), 1);
  Wait(5);
  EXPECT_EQ(sales.size(), 2);
  EXPECT_THAT(counts, ElementsAre(1, 0));
}

}  // namespace
}  // namespace cove
