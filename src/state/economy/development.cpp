// The economy's aids for development.
#include <algorithm>

#include "engine/core/message_bus.h"
#include "engine/core/random.h"
#include "state/data/game_in_park_data.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"
#include "state/messages.h"

namespace cove {

// Sends one message for each figure of each listed attraction, whether or not the attraction is
// built. It changes no fragment counts itself.
void EconomyManager::DummySpawnEpic() {
  for (const GameInParkData* game : GameDataManager::Instance->lstGameInParkData->lstGameInParkContentData) {
    for (const EpicData& figure : game->listEpicGameData) {
      Bus().Send(MessageName::SpawnEpic(game->constructionType),
                 EpicSpawn{game->constructionType, figure.epicType, figure.model});
    }
  }
}

double EconomyManager::GetRewardSubConstruction() {
  struct Band {
    int highestRoll;
    float leastMinutes;
    float mostMinutes;
  };
  // The bands must stay sorted by `highestRoll`, as the search below is a binary one.
  constexpr Band kBands[] = {{59, 1, 2}, {74, 2.1F, 4}, {89, 4.1F, 8}, {96, 8.1F, 15}, {100, 15.1F, 30}};
  // Picks the first band whose highest roll is not below the number drawn: 59 gives 1 to 2
  // minutes, 60 gives 2.1 to 4. A roll above 100 would find no band.
  const Band& band = *std::ranges::lower_bound(kBands, Random().Range(1, 101), {}, &Band::highestRoll);
  // The reward is worth some minutes of income: 1.5 minutes at 200 a minute pay 300.
  return Random().Between(band.leastMinutes, band.mostMinutes) * CalculatorIncomeInMinutesAllConstruction();
}

}  // namespace cove
