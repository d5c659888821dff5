#pragma once

#include "engine/core/clock.h"
#include "support/park_test.h"

namespace cove {

/// For a ride model named "Ride" on the first section's attraction.
class RideTest : public ParkTest {
 protected:
  /// Runs until that many guests are riding.
  GuestList Board(int count) {
    GuestList riders = SendGuestsTo(Attraction(), count);
    EXPECT_TRUE(WaitUntil([] { return Attraction().IsPlaying; }));
    EXPECT_EQ(Attraction().GetNumberOfGuestInLine(), count);
    return riders;
  }
  double SecondsLeft() {
    const double start = Time().Now();
    EXPECT_TRUE(WaitUntil([] { return !Named<SubConstructionBase>("Ride").IsRideInProgress(); }));
    return Time().Now() - start;
  }
  static AbstractPlayableConstruction& Attraction() { return Named<AbstractPlayableConstruction>("ROLLER_COASTER"); }
};

}  // namespace cove
