/*
 * Calls a sea creature to the harbour, where it sets guests ashore who pay more than others. The
 * fixture lays out three nodes in a row and starts the creature at the farthest, 40 units from the
 * berth. A "CallShip" message carries the number of guests and sets off the whole visit: the
 * approach, the roar, the landing and the way back. Tests then step the clock and compare
 * positions, guests and income.
 */
#include "park/scenery/additional_guest_manager.h"

#include "engine/audio/audio.h"
#include "park/movers/guest_manager.h"
#include "state/game_data_manager.h"
#include "support/park_test.h"

namespace cove {
namespace {

class SeaCreatureTest : public ParkTest {
 protected:
  SeaCreatureTest() {
    files["lib/sea.lua"] = R"(
      local sea = (require "lib.graph").new()
      sea:line { sea:node("berth", { 40, 0, 0 }), sea:node("reef", { 60, 0, 0 }), sea:node("deep", { 80, 0, 0 }) }
      return {
        sea:object("Sea", ShipPath {}),
        object "Gangway" { position = { 10, 0, 14 } },
        object "Tills" { ConstructionIncome { constructionType = "ENTRANCE_TICKETS" } },
        object "Creature" {
          position = sea:position "deep",
          Ship {}, RandomGraphWalk { abstractMovingObject = "." },
          AdditionalGuestManager { harborNode = sea:id "berth", ship = ".", spawnPoint = "Gangway" },
          Animator { controller = AnimatorController { state "Idle" {} } },
        },
      })";
    StartEmptyPark("(require 'lib.sea')");
  }
  static AdditionalGuestManager& Creature() { return Named<AdditionalGuestManager>("Creature"); }
};

TEST_F(SeaCreatureTest, ItSurfacesAtTheHarbourLandsAGuestEachSecondAndDropsCallsMeanwhile) {
  Bus().Send("CallShip", 2);
  Wait(3.05);
  EXPECT_NEAR(distance(Creature().Position(), Vec3(40, 2, 0)), 0, 0.15);
  Creature().RoarAnim();
  // The visit yields a single roar, even when another is asked for during it.
  EXPECT_EQ(Audio().PlayCount("Mosasaurus"), 1);

  double now = 3.05;
  for (const auto& [time, guests] : {std::pair{4.9, 0U}, {5.2, 1U}, {5.9, 1U}, {6.2, 2U}, {9.8, 2U}}) {
    // The times in the list count from the call, while Wait takes a span, so exchange hands back
    // the previous time: the first wait is 4.9 - 3.05 = 1.85 seconds.
    Wait(time - std::exchange(now, time));
    EXPECT_EQ(GuestsAbout().size(), guests) << time;
    EXPECT_FALSE(Creature().IsCanRoar) << time;
    // Sent while the creature is busy, so it has to be dropped. Otherwise more than two guests
    // would come ashore.
    Bus().Send("CallShip", 5);
  }
  Wait(0.4);
  EXPECT_TRUE(Creature().IsCanRoar);
  EXPECT_TRUE(WaitUntil([] { return Creature().Position().x > 50; }));

  Bus().Send("CallShip", 0);
  Wait(3.1);
  EXPECT_EQ(Audio().PlayCount("Mosasaurus"), 2);
}

TEST_F(SeaCreatureTest, ItsGuestsPayThreeTimesAndComeOutOfThePoolAsPlainGuestsAgain) {
  // Clears the money and returns the first income after that. It names the payer only while one
  // guest alone is on the way to pay. EXPECT is used because ASSERT cannot leave a function that
  // returns a value.
  const auto nextTicket = [this] {
    GameDataManager::totalMoney = 0;
    EXPECT_TRUE(WaitUntil([] { return GameDataManager::totalMoney > 0; }));
    return static_cast<double>(GameDataManager::totalMoney);
  };
  Bus().Send("CallShip", 1);
  const double vipTicket = nextTicket();
  Guest* vip = GuestsAbout().front();
  ASSERT_TRUE(WaitUntil([] { return GuestsAbout().empty(); }, 600));

  // Draws guests from the pool until it hands out the same one again. The bound ends the loop if
  // that guest was never returned.
  for (int taken = 0; !vip->IsActive(); ++taken) {
    ASSERT_LT(taken, 500);
    Guest::Spawn(kForecourt);
  }
  // The guests drawn above stay where they are, so the next ticket is this guest's, now at the
  // plain price.
  GuestManager::Instance->GuestGoToTicketEntrance(vip);
  EXPECT_DOUBLE_EQ(vipTicket, 3 * nextTicket());
}

}  // namespace
}  // namespace cove
