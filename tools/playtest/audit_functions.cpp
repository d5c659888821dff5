// The park keeps the same facts in several places: in its slots, its counters and the store. They must agree.
#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/scene/world.h"
#include "park/constructions/attractions/abstract_playable_construction.h"
#include "park/constructions/car_park/car_park_controller.h"
#include "park/constructions/entrance/ticket_entrance.h"
#include "park/movers/car.h"
#include "playtest/functions.h"
#include "playtest/script.h"
#include "state/common.h"
#include "state/game_data_manager.h"

namespace cove {

namespace {

// Compares the `isLocked` member of each place with false, so it counts the places that are not
// locked.
template <class Places>
int CountOpen(const Places& places) {
  return static_cast<int>(std::ranges::count(places, false, &Place::isLocked));
}

// The constructor does the whole audit and leaves its findings in `faults`. Holders are gathered
// across the car park, the entrance and all attractions, so somebody who holds a place in two of
// them is found as well.
class Audit {
 public:
  // A car park or entrance that is not there is passed over, so without a loaded park this reports
  // nothing.
  Audit() {
    if (auto* carPark = FindByType<CarParkController>()) Inspect(*carPark);
    if (const auto* entrance = FindByType<TicketEntrance>()) Inspect(*entrance);
    for (const auto* attraction : FindAllByType<AbstractPlayableConstruction>()) Inspect(*attraction);
  }

  std::vector<std::string> faults;

 private:
  // Puts the name of the construction at hand before the fault, so `_construction` must be set
  // before anything is checked.
  void Expect(bool holds, std::string_view fault) {
    if (!holds) faults.push_back(fmt::format("{}: {}", NameOf(_construction), fault));
  }
  void ExpectCount(std::string_view what, int actual, int expected) {
    if (actual != expected) Expect(false, fmt::format("it has {} {}, not {}", actual, what, expected));
  }

  void Inspect(const AbstractMovingObject& holder) {
    // `second` is false when the holder was already in the set.
    Expect(_holders.insert(&holder).second, "somebody has two places at once");
  }

  void Inspect(const Place& place) {
    const AbstractMovingObject* holder = place.movingObject;
    // Both sides must agree: a reserved place without a holder is a fault, and so is a holder in a
    // place that is neither reserved nor occupied.
    Expect((holder != nullptr) == (place.isReserved || place.isObjectInNode), "a place is neither free nor held");
    // The checks below read the holder, which a free place does not have.
    if (holder == nullptr) return;
    Expect(!place.isLocked, "a locked place is held");
    Expect(holder->IsActive(), "a place is held by somebody who has left");
    Inspect(*holder);
  }

  void Inspect(const Line& line) {
    for (const Slot& slot : line.slots) Inspect(slot);
  }

  void Inspect(CarParkController& carPark) {
    _construction = carPark.constructionType;
    Inspect(carPark.slotWaitingCarLine);
    for (const CarSlot& slot : carPark.ParkLine.slots) Inspect(slot);

    // A place is taken when its car is let in, and paid for once the car has got there.
    const int free = static_cast<int>(carPark.GetAllEmptySlot().size()) + carPark.BasementSlot();
    // Places bought that are neither free nor counted as occupied. With 10 bought, 6 free and 3
    // occupied, 1 is left, which is right only while at least one car is under way.
    const int unaccounted = GameDataManager::GetAmountCarSpacing() - free - Common::AmountCarOccupied;
    const auto driving = std::ranges::count_if(FindAllByType<Car>(), &Car::IsUnderWay);
    Expect(carPark.BasementSlot() >= 0 && Common::AmountCarOccupied >= 0, "a count is negative");
    // Below zero, the free and occupied places together exceed those bought.
    Expect(unaccounted >= 0, "it has more places than were bought");
    Expect(unaccounted <= driving, "a place is lost");
  }

  void Inspect(const TicketEntrance& entrance) {
    _construction = entrance.constructionType;
    for (const Line& line : entrance.lines) Inspect(line);
    // Closed lines had their slots inspected above too, but only open ones count as booths.
    ExpectCount("open booths", static_cast<int>(std::ranges::count(entrance.lines, false, &Line::isClosed)),
                GameDataManager::currentAmountEntranceTicket);
  }

  void Inspect(const AbstractPlayableConstruction& attraction) {
    _construction = attraction.constructionType;
    Inspect(attraction.line);
    // Locked places do not count: the open ones must equal the number that the saved state gives
    // for this queue.
    ExpectCount("places in its queue", CountOpen(attraction.line.slots),
                GameDataManager::GetAmountQueueConstruction(_construction));
    Expect(attraction.GetNumberOfGuestInLine() <= attraction.GetOpenedSeat(), "it has more riders than seats");
  }

  ConstructionType _construction{};
  // Everybody met so far in a place, in whichever construction.
  std::set<const AbstractMovingObject*> _holders;
};

}  // namespace

void DefineAuditFunctions(Script& script) {
  // Audits anew at each call, so no holder or fault carries over from an earlier one.
  script.Define("park_faults", [] { return Audit().faults; });
}

}  // namespace cove
