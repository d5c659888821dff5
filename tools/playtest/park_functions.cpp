// What a player sees in the park and reads off its screens, as numbers.
#include "engine/scene/world.h"
#include "park/constructions/attractions/playable_contruction_manager.h"
#include "park/constructions/car_park/car_park_controller.h"
#include "park/constructions/entrance/ticket_entrance.h"
#include "park/movers/guest_manager.h"
#include "playtest/functions.h"
#include "playtest/script.h"
#include "state/data/game_in_park_data.h"
#include "state/data/island_data.h"
#include "state/data/table.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"

namespace cove {

namespace {

using State = GameDataManager;
using Economy = EconomyManager;
using Record = std::map<std::string, std::variant<bool, int, double>>;

// Stops the script with a clear message when the park is not there, so the functions below need no
// checks of their own.
template <class T>
T& InPark() {
  T* component = FindByType<T>();
  if (component == nullptr) throw std::runtime_error("the park is not loaded");
  return *component;
}

Record Park() {
  const GuestManager& guests = InPark<GuestManager>();
  // A value must be a bool, an int or a double to fit the record, hence the cast of the guest
  // count.
  Record park{{"income", Economy::CalculatorIncomeInMinutesAllConstruction()},
              {"guests", static_cast<int>(guests.guests.size())},
              {"happy", guests.departures.happy},
              {"angry_at_entrance", guests.departures.angryAtEntrance},
              {"angry_in_park", guests.departures.angryInPark},
              {"car_park_full", !InPark<CarParkController>().HasEmptySlot()},
              {"car_park_level", State::currentLevelParkSpacing.Get()},
              {"car_park_price", Economy::CalculatorCarParkSpacingPrice()}};
  const auto& islands = State::Instance->islandData->lstIslandData;
  // The number of islands owned is also the row of the next one. With 3 rows, 0 to 2 give a price;
  // at 3 the field is left out, so a script can tell that nothing is left to buy.
  if (const int next = State::currentAmountIsland; next < RowCount(islands)) {
    park["island_price"] = Economy::CalculatorIsLandPrice(islands[next]);
  }
  return park;
}

std::vector<Record> Booths() {
  std::vector<Record> booths;
  for (const Line& line : InPark<TicketEntrance>().lines) {
    if (line.isClosed) continue;
    booths.push_back({{"level", State::GetLevelEntranceTicket(line.index)},
                      {"level_price", Economy::CalculatorCostTicketEntrance(line.index)},
                      {"free_places", line.FreeSlotCount()}});
  }
  return booths;
}

// Puts together what the saved state, the economy and the attraction itself know. Level and ticket
// come from the first two, while riders and free places are those of this moment.
Record Describe(const AbstractPlayableConstruction& attraction) {
  const ConstructionType type = attraction.constructionType;
  const GameInParkData& game = *State::GetGameInParkDataFromConstructionType(type);
  Record record{{"level", State::GetLevelTicketPriceGame(type)},
                {"level_price", Economy::CalculatorCostTicketGameInPark(game)},
                {"ticket", Economy::CalculatorIncomeGameInPark(game)},
                {"seconds", static_cast<double>(attraction.GetTimeOfPlay())},
                {"seats", attraction.GetOpenedSeat()},
                {"riders", attraction.GetNumberOfGuestInLine()},
                {"places", State::GetAmountQueueConstruction(type)},
                {"free_places", attraction.line.FreeSlotCount()}};
  const auto& tables = game.LevelUpgradeData;
  // The seat level is the row of the next upgrade. Once it reaches the number of rows there is no
  // further price, and `seats_price` is missing from the record.
  if (const int level = State::GetLevelSeatConstruction(type); level < RowCount(tables.lstPriceUpgradeSeatsData)) {
    record["seats_price"] = Economy::CalculatorSeatsPrice(type, level);
  }
  // Queues have a level and a price table of their own, so `queue_price` can be missing while
  // `seats_price` is still there.
  if (const int level = State::GetLevelQueueConstruction(type); level < RowCount(tables.lstPriceUpgradeQueue)) {
    record["queue_price"] = Economy::CalculatorQueuesPrice(type, level);
  }
  return record;
}

std::map<std::string, Record> Attractions() {
  std::map<std::string, Record> attractions;
  for (const auto& attraction : InPark<PlayableContructionManager>().GetListPlayableConstruction()) {
    // Keyed by the name of the type. Were two attractions to share a type, `emplace` would keep
    // the first.
    attractions.emplace(NameOf(attraction->constructionType), Describe(*attraction));
  }
  return attractions;
}

}  // namespace

// Defining these needs no park; it is looked up at each call, so a script may be running before
// the park is loaded.
void DefineParkFunctions(Script& script) {
  script.Define("park", Park);
  script.Define("booths", Booths);
  script.Define("attractions", Attractions);
}

}  // namespace cove
