/*
 * Checks the seats laid out by the line and circle placements against positions worked out by
 * hand. All placements are started in one park, each under its own numbered object, and compared
 * in order.
 */
#include "park/constructions/rides/seat_placement.h"

#include "park/movers/seat.h"
#include "support/park_test.h"

namespace cove {
namespace {

using SeatPlacementTest = ParkTest;

TEST_F(SeatPlacementTest, LaysSeatsOutInRowsAndRings) {
  StartEmptyPark(R"(each({
    DivinePositionLine { numberOfPos = 4, distanceFromCenter = 2, template = object 'Stool' {} },
    DivinePositionLine { numberOfPos = 3, Axis = 'Z', distanceFromCenter = 2, template = object 'Stool' {} },
    DivinePositionLine { numberOfPos = -1, template = object 'Stool' {} },
    DivinePositionCircle { numberOfPosition = 4, distanceFromCenter = 5, template = object 'Stool' { Seat {} } },
    DivinePositionCircle { template = object 'Stool' {} },
  }, function(placement, i) return object('Seats ' .. i) { position = { 0, 3, 0 }, placement } end))");
  // Each pair is x and z; the height of 3 comes from the parent. An even row leaves the centre
  // free, an odd one begins there. The ring starts at +z and turns towards +x. A negative or unset
  // count gives no seats.
  const std::vector<Vec2> cases[] = {
      {{2, 0}, {-2, 0}, {4, 0}, {-4, 0}}, {{0, 0}, {0, 2}, {0, -2}}, {}, {{0, 5}, {5, 0}, {0, -5}, {-5, 0}}, {}};
  int number = 0;
  for (const std::vector<Vec2>& places : cases) {
    // Stools without a Seat must be given one, and those that bring their own must not get a
    // second, or the sizes would differ.
    const std::vector<Seat*> seats = Named("Seats " + std::to_string(++number)).GetAllInChildren<Seat>();
    ASSERT_EQ(seats.size(), places.size()) << number;
    for (std::size_t i = 0; i < seats.size(); ++i) {
      EXPECT_LT(glm::distance(seats[i]->Position(), Vec3(places[i].x, 3, places[i].y)), 0.001F) << number;
    }
  }
}

}  // namespace
}  // namespace cove
