#pragma once

#include <string>

#include "engine/scene/component.h"
#include "state/kinds.h"

namespace cove {

struct EpicData;
struct GameInParkData;
struct IslandItem;

/// Something that stands for one figure, such as its tile in the collection.
class FigureSource {
 public:
  virtual EpicType FigureKind() const = 0;
  /// Null for a park-wide figure.
  virtual const GameInParkData* FigureAttraction() const = 0;

 protected:
  ~FigureSource() = default;
};

/// Every number that follows from the stored state and the data assets. Nothing is cached; the formulas are in
/// state/economy/. The first one lasts as long as the application, and notes when the player leaves.
class EconomyManager final : public Component {
 public:
  static inline Handle<EconomyManager> Instance;
  static constexpr float speedHumanDefault = 4;
  static constexpr float speedCarDefault = 10;
  /// Guests who stand in the attractions' queues.
  static inline int UserInQueue = 0;

  /// The minutes of an absence that earn, before any figure's bonus.
  float maxTimeReceiveIncomeWhenExitGame = 0;
  /// Whether each label of the statistics has been given out.
  bool isBestProfitSetup = false;
  bool isLeastProfitSetup = false;

  // Figures.
  static int GetFragmentEpic(EpicType type);
  static int GetFragmentsEpicGame(const GameInParkData& game, EpicType type);
  static void SetFragmentEpic(const FigureSource& tile, int fragment);
  /// An empty record when there is no figure of that kind.
  static const EpicData& GetEpicData(EpicType type);
  static const EpicData& GetEpicGameData(const GameInParkData& game, EpicType type);
  static int GetCurrentLevelEpic(const EpicData& epicData);
  static int GetCurrentLevelEpicGame(const GameInParkData& game, const EpicData& epicData);
  /// The bonus in percent of a park-wide figure, and of an attraction's.
  static int CalculatorEpicValue(EpicType type);
  static int CalculatorEpicGameValue(const GameInParkData& game, EpicType type);
  /// The inline sprite for that kind of bonus.
  static std::string GetIconEpic(EpicType epicType);

  // Incomes.
  /// What one guest pays for one ride.
  static double CalculatorIncomeGameInPark(const GameInParkData& game);
  /// The percent that owning this island adds.
  static int CalculatorMultiplierIsland(int index);
  /// The percent that the attraction's next development adds.
  static int CalculatorMultiplierGameInPark(ConstructionType type);
  /// For each check-in.
  static double CalculatorIncomeEntranceTicket();
  /// For each second.
  static double CalculatorIncomeCarParking();
  /// Guests a minute, at the unboosted duration.
  static float GetCapacityConstruction(const GameInParkData& game);
  static double CalculatorIncomeGameInParkInMinutes(const GameInParkData& game);
  static double CalculatorIncomeAllGameInPark();
  static float CalculatorTotalVisitorInMin();
  /// The park's income per minute, as the screens show it and the rewards use it.
  static double CalculatorIncomeInMinutesAllConstruction();
  static double CalculatorSushiIncome();

  // Durations in seconds, and speeds.
  /// Clients a minute.
  static float GetClientAttendedInTimeTicketEntrance(int index);
  static float GetTimeCheckInTicketEntrance(int index);
  static float GetDurationGameInPark(ConstructionType type);
  /// Also lowers a car-park level that is beyond its table.
  static float GetTimeSpawnCar();
  /// A draw: two or three.
  static int GetAmountUserInCar();
  static float GetSpeedMove(bool isHuman);

  // Prices.
  static double CalculatorCostTicketGameInPark(const GameInParkData& game);
  static double CalculatorCostTicketEntrance(int index);
  static double CalculatorCostTicketEntrance(int index, int level);
  static double CalculatorSeatsPrice(ConstructionType type, int curLevelSeat);
  static double CalculatorQueuesPrice(ConstructionType type, int curLevelQueue);
  static double CalculatorIsLandPrice(const IslandItem& islandItem);
  static double CalculatorCarParkSpacingPrice();
  static double CalculatorCarParkSpacingPrice(int level);

  // Absence and rewards.
  /// The minutes of an absence that earn.
  static float CalculatorTimeReceiveIncomeWhenExitGame();
  /// Minutes since the stored exit time; 0 when that is in the future or cannot be read.
  static double GetMinutesSinceExit();
  /// All that the park earned meanwhile.
  static double CalculationIncomeExitGame();
  static double GetRewardInvestorsMoney();
  static int GetRewardInvestorsGold();

  // Statistics.
  /// "best_ride", "least_profit" or nothing. Each is given once, until `CallbackUpgradeTicket`.
  static std::string GetStateGameInParkStats(const GameInParkData& game);
  void CallbackUpgradeTicket();
  /// How near the income is to paying for the next island, in that many stages from 0.
  static int GetStateEconomy(int amountTargetEconomy);

  /// "999.99", "1.50M": how every amount of money is shown.
  static std::string ConvertToFormatCurrency(double money);

  // For development.
  /// Has the pet of every attraction's figure appear.
  static void DummySpawnEpic();
  /// Between one and thirty minutes of the park's income, and mostly few.
  static double GetRewardSubConstruction();

 private:
  void OnCreate() override;
  void OnFirstRun() override;
  void OnPause(bool paused) override;
  void OnQuit() override;
};

}  // namespace cove
