/*
 * Checks the income, price, speed and odds formulas of EconomyManager against numbers worked out
 * by hand. The formulas are static and read their input from shared state: GameDataManager's
 * values, the flags and counts in Common and the fragment counts in the store. A test therefore
 * sets that state first and then calls the formula, and what it set stays in force for its later
 * lines. After a change to dataChanges the park has to be started again through Restart.
 */
#include "state/economy_manager.h"

#include <map>

#include "engine/machine/store.h"
#include "state/data/island_data.h"
#include "state/game_data_manager.h"
#include "support/state_test.h"

namespace cove {
namespace {

using enum ConstructionType;
using Data = GameDataManager;
using Economy = EconomyManager;

/// Every expected value is worked out by hand from support/state_test_data.h.
class EconomyTest : public StateTest {
 protected:
  EconomyTest() { Restart(); }

  void Restart() {
    StartPark();
    Frames();
  }
  // The reference is to the live data, so a test can change a base price in place. Kinds that are
  // no attraction, such as RESTROOM, have no data: the lookup gives null for them and they must
  // not be passed here.
  static GameInParkData& Ride(ConstructionType type) { return *Data::GetGameInParkDataFromConstructionType(type); }
  /// Two fragments give 10 percent, five give 50.
  static void Collect(const std::string& figure, int fragments) {
    TheStore().SetInt("EpicFragments" + figure, fragments);
  }
};

TEST_F(EconomyTest, AFiguresLevelIsTheStepsItsFragmentsCover) {
  // The steps lie at two and five fragments: four still give level 1, and nine stay at level 2,
  // the last.
  const std::tuple<int, int, int> cases[] = {{0, 0, 0}, {1, 0, 0}, {2, 1, 10}, {4, 1, 10}, {5, 2, 50}, {9, 2, 50}};
  for (const auto& [fragments, level, bonus] : cases) {
    Collect("SERVICE_SUSHI", fragments);
    EXPECT_EQ(Economy::GetCurrentLevelEpic(Economy::GetEpicData(EpicType::SERVICE_SUSHI)), level) << fragments;
    EXPECT_EQ(Economy::CalculatorEpicValue(EpicType::SERVICE_SUSHI), bonus) << fragments;
  }
  Collect("VIDEO_INCREASE_VIP_CAMPAIGN", 5);
  EXPECT_EQ(Economy::CalculatorEpicValue(EpicType::VIDEO_INCREASE_VIP_CAMPAIGN), 0);
}

TEST_F(EconomyTest, FragmentsAreKeptApartForEachAttraction) {
  struct Tile final : FigureSource {
    const GameInParkData* game = nullptr;
    EpicType FigureKind() const override { return EpicType::GAME_REDUCE_COST; }
    const GameInParkData* FigureAttraction() const override { return game; }
  } tile;
  // Without an attraction the count goes under the kind alone; once the wheel is set, the same
  // call writes a second key.
  Economy::SetFragmentEpic(tile, 1);
  tile.game = &Ride(WHEEL);
  Economy::SetFragmentEpic(tile, 2);
  EXPECT_EQ(Economy::GetFragmentEpic(EpicType::GAME_REDUCE_COST), 1);
  EXPECT_EQ(TheStore().GetInt("EpicFragmentsGAME_REDUCE_COSTWHEEL"), 2);
  EXPECT_EQ(Economy::GetFragmentsEpicGame(Ride(BALLOON), EpicType::GAME_REDUCE_COST), 0);
}

TEST_F(EconomyTest, ATicketGrowsWithLevelsAndDevelopments) {
  // The stored level, the ticket, and the development that the popup announces.
  const std::tuple<int, double, int> cases[] = {{0, 4, 100},  {3, 7, 100},   {4, 12, 100},
                                                {9, 39, 100}, {10, 42, 200}, {19, 207, 200}};
  // Each expected ticket is 4 plus the level, times a factor that grows with the developments: (4
  // + 3) x 1, (4 + 4) x 1.5, (4 + 9) x 3 and (4 + 19) x 9.
  for (const auto& [level, ticket, next] : cases) {
    Data::SetLevelTicketPriceConstruction(ROLLER_COASTER, level);
    EXPECT_EQ(Economy::CalculatorIncomeGameInPark(Ride(ROLLER_COASTER)), ticket) << level;
    EXPECT_EQ(Economy::CalculatorMultiplierGameInPark(ROLLER_COASTER), next) << level;
  }
}

TEST_F(EconomyTest, HalvesRoundToEven) {
  // 0.125 and 0.375 are exact in binary, so they are true halves at two decimals; rounding up
  // would give 0.13 for the first. The island's bonus, half of 25, is 12.5 and goes to 12.
  Ride(ROLLER_COASTER).costBaseIncome = 0.125F;
  EXPECT_EQ(Economy::CalculatorIncomeGameInPark(Ride(ROLLER_COASTER)), 2 * 0.12);
  Ride(ROLLER_COASTER).costBaseIncome = 0.375F;
  EXPECT_EQ(Economy::CalculatorIncomeGameInPark(Ride(ROLLER_COASTER)), 2 * 0.38);
  Collect("SERVICE_INCREASE_MULTIPLIER_ISLAND", 5);
  EXPECT_EQ(Economy::CalculatorMultiplierIsland(1), 25 + 12);
}

TEST_F(EconomyTest, BoostIslandsAndFiguresMultiplyTheIncomes) {
  Common::IsBoostRevenue = true;
  Data::currentAmountIsland = 3;
  Data::SetStateBuildNewGame(WHEEL);
  Collect("GAME_INCREASE_PROFITWHEEL", 5);
  // The revenue boost doubles the income, and the second and third islands multiply it by 1.25 and
  // 2 in turn.
  constexpr double kBoost = 2 * 1.25 * 2;

  EXPECT_EQ(Economy::CalculatorIncomeGameInPark(Ride(WHEEL)), 10 * kBoost * 1.5 * 2);
  EXPECT_EQ(Economy::CalculatorIncomeEntranceTicket(), 1.5 * 2 * kBoost);
  EXPECT_EQ(Economy::CalculatorIncomeCarParking(), 0.5 * kBoost);
  Data::isUpgradeSecurityCamera = true;
  EXPECT_EQ(Economy::CalculatorIncomeCarParking(), 1 * kBoost);
  Data::isUpgradeSecurityGuard = true;
  EXPECT_EQ(Economy::CalculatorIncomeCarParking(), 2.5 * kBoost);
}

TEST_F(EconomyTest, AnIslandsShareIsTakenInSinglePrecision) {
  Data::currentAmountIsland = 2;
  Collect("SERVICE_INCREASE_MULTIPLIER_ISLAND", 5);
  // This is 0.37 as a float, widened to double: 25 percent for the island and 12 for the figure. A
  // share taken in double would fail the exact comparison.
  EXPECT_EQ(Economy::CalculatorIncomeCarParking(), 0.5 + 0.5 * 0.37000000476837158);
}

TEST_F(EconomyTest, TheIncomePerMinuteAddsRidesBoothsAndParkedCars) {
  Data::SetStateBuildNewGame(WHEEL);
  Data::SetLevelSeatConstruction(WHEEL, 1);
  Data::currentAmountEntranceTicket = 2;
  Data::SetLevelEntranceTicket(1, 3);
  Common::AmountCarOccupied = 4;
  Common::IsBoostSpeedGameInPark.Set(true);
  Collect("SERVICE_SUSHI", 5);

  // Coaster, wheel, booths and cars, each as price times number. With the speed boost a coaster
  // round takes 12.5 s, so 4.8 rounds a minute at 2 guests each make 9.6; booth 1 brings 12.8 of
  // the 20.8.
  constexpr double kIncome = 4 * 9.6 + 20 * 24 + 3 * 20.8 + 0.5 * 4;
  EXPECT_NEAR(Economy::CalculatorIncomeInMinutesAllConstruction(), kIncome, 1e-4);
  // A 120th of a minute's income is half a second's worth, raised by the 50 percent of five
  // fragments.
  EXPECT_NEAR(Economy::CalculatorSushiIncome(), kIncome / 120 * 1.5, 1e-6);
  EXPECT_EQ(Economy::GetClientAttendedInTimeTicketEntrance(1), 12.8F);
  EXPECT_EQ(Economy::GetTimeCheckInTicketEntrance(0), 5);
}

TEST_F(EconomyTest, RidesCarsAndWalkersSpeedUp) {
  EXPECT_EQ(Economy::GetDurationGameInPark(ROLLER_COASTER), 25);
  Common::IsBoostSpeedGameInPark.Set(true);
  EXPECT_EQ(Economy::GetDurationGameInPark(ROLLER_COASTER), 12.5F);
  Collect("GAME_INCREASE_SPEEDROLLER_COASTER", 5);
  // 12.5 / 1.5 = 8.333, kept to two decimals.
  EXPECT_EQ(Economy::GetDurationGameInPark(ROLLER_COASTER), 8.33F);
  EXPECT_EQ(Economy::GetDurationGameInPark(RESTROOM), 0);

  Collect("VISITOR_MOVE_FASTER", 5);
  Collect("SECURITY_ACCESS_QUICKER", 2);
  EXPECT_EQ(Economy::GetSpeedMove(true), 6);
  EXPECT_EQ(Economy::GetSpeedMove(false), 11);

  EXPECT_EQ(Economy::GetTimeSpawnCar(), 10);
  // Level 8 lies past the last one, 2. The stored level itself is brought down to 2, as the end of
  // the test shows.
  Data::currentLevelParkSpacing = 8;
  Data::isMarketingCampaignRunning = true;
  Data::idMarketingCampaignRunning = 2;
  EXPECT_EQ(Economy::GetTimeSpawnCar(), 2);
  EXPECT_EQ(Data::currentLevelParkSpacing, 2);
}

TEST_F(EconomyTest, PricesFollowTheirCurvesLessTheFiguresDiscounts) {
  Data::SetLevelTicketPriceConstruction(WHEEL, 3);
  Data::SetLevelEntranceTicket(0, 2);
  Data::currentLevelParkSpacing = 1;
  // A lambda, so that the same six prices are worked out anew once the figures are collected. The
  // four figures at 50 percent halve the first four prices; the booth's ticket and the queue are
  // not covered by them.
  const auto prices = [] {
    return std::vector{Economy::CalculatorCostTicketGameInPark(Ride(WHEEL)),
                       Economy::CalculatorSeatsPrice(WHEEL, 1),
                       Economy::CalculatorCarParkSpacingPrice(),
                       Economy::CalculatorIsLandPrice(Data::Instance->islandData->lstIslandData[1]),
                       Economy::CalculatorCostTicketEntrance(0),
                       Economy::CalculatorQueuesPrice(WHEEL, 2)};
  };
  EXPECT_THAT(prices(), testing::ElementsAre(80, 400, 200, 8000, 18, 80));

  for (const char* figure :
       {"GAME_REDUCE_COSTWHEEL", "SERVICE_DISCOUNTSEATS", "SECURITY_REDUCE_COST_CAR_PARK", "SERVICE_DECREASE_ISLAND"}) {
    Collect(figure, 5);
  }
  EXPECT_THAT(prices(), testing::ElementsAre(40, 200, 100, 4000, 18, 80));
}

TEST_F(EconomyTest, ASeatWithoutAPriceIsLoggedAndFree) {
  // Lua counts from 1, so item 1 is the price at seat level 0. Level 2 is the last and has no
  // price, which is logged as well, while RESTROOM gives 0 without a line.
  dataChanges = "wheel.LevelUpgradeData.lstPriceUpgradeSeatsData[1].price = 'ask'";
  Restart();
  EXPECT_EQ(Economy::CalculatorSeatsPrice(WHEEL, 0), 0);
  EXPECT_EQ(Economy::CalculatorSeatsPrice(WHEEL, 2), 0);
  EXPECT_EQ(Economy::CalculatorSeatsPrice(RESTROOM, 0), 0);
  EXPECT_THAT(errors.Lines(), testing::ElementsAre("constructionType : WHEEL", "constructionType : WHEEL"));
}

TEST_F(EconomyTest, AnAbsenceEarnsUpToTheAllowance) {
  // Puts the clock back to noon UTC, from which the minutes below are counted: 13:00 at +02:00 is
  // 11:00 UTC, thus 60. A month away is cut to the allowance of 300, and an exit in the future or
  // an unreadable one earns nothing.
  device.elapsed = {};
  const double perMinute = Economy::CalculatorIncomeInMinutesAllConstruction();
  const std::pair<std::string, double> cases[] = {{"2027-01-01T11:29:30+00:00", 30.5},
                                                  {"2027-01-01T13:00:00+02:00", 60},
                                                  {"2026-12-01T12:00:00+00:00", 300},
                                                  {"2027-01-02T12:00:00+00:00", 0},
                                                  {"yesterday", 0}};
  for (const auto& [exit, minutes] : cases) {
    Data::timeExitApp = exit;
    EXPECT_DOUBLE_EQ(Economy::CalculationIncomeExitGame(), minutes * perMinute) << exit;
  }
  Collect("SERVICE_TIME_CLOSE", 2);
  EXPECT_EQ(Economy::CalculatorTimeReceiveIncomeWhenExitGame(), 330);
}

TEST_F(EconomyTest, LeavingNotesTheTimeUnlessTheLastAbsenceIsStillOnOffer) {
  device.elapsed = std::chrono::hours(1);
  engine->SetPaused(true);
  device.elapsed = std::chrono::hours(2);
  engine->SetPaused(false);
  // While the offer is open, quitting at 14:00 must not overwrite the 13:00 noted at the pause.
  Common::PopupAdsOfflineOpen = true;
  engine->Quit();
  EXPECT_EQ(save.values["TimeExitApp"], StoredValue("2027-01-01T13:00:00+00:00"));
}

TEST_F(EconomyTest, DrawsFollowTheirOdds) {
  constexpr int kDraws = 10000;
  const double perMinute = Economy::CalculatorIncomeInMinutesAllConstruction();
  Collect("VISITOR_INCREASE_RATIO_MULTIPLE_PEOPLE", 2);
  std::map<int, int> gold;
  std::map<int, int> minutes;
  std::map<int, int> guests;
  for (int i = 0; i < kDraws; ++i) {
    ++gold[Economy::GetRewardInvestorsGold()];
    ++minutes[static_cast<int>(Economy::GetRewardInvestorsMoney() / perMinute)];
    ++guests[Economy::GetAmountUserInCar()];
  }
  // Two points are allowed on either side, limits excluded: 50 percent means 4,801 to 5,199 draws.
  // That is about four standard deviations, so chance alone seldom fails the test.
  const auto share = [](int value, int percent) {
    return testing::Pair(
        value, testing::AllOf(testing::Gt((percent - 2) * kDraws / 100), testing::Lt((percent + 2) * kDraws / 100)));
  };
  EXPECT_THAT(gold, testing::ElementsAre(share(5, 50), share(10, 30), share(15, 15), share(30, 5)));
  EXPECT_THAT(minutes, testing::ElementsAre(share(2, 50), share(3, 25), share(4, 25)));
  EXPECT_THAT(guests, testing::ElementsAre(share(2, 90), share(3, 10)));
}

TEST_F(EconomyTest, EachStatisticsLabelIsGivenOnce) {
  const auto label = [](ConstructionType type) { return Economy::GetStateGameInParkStats(Ride(type)); };
  // A single ride has no other to be compared with and gets no label.
  EXPECT_EQ(label(ROLLER_COASTER), "");
  Data::SetStateBuildNewGame(WHEEL);
  Data::SetStateBuildNewGame(BALLOON);
  EXPECT_EQ(label(WHEEL), "");
  EXPECT_EQ(label(ROLLER_COASTER), "least_profit");
  EXPECT_EQ(label(BALLOON), "best_ride");
  EXPECT_EQ(label(BALLOON), "");
  // After this callback a label that was already given can come again.
  Economy::Instance->CallbackUpgradeTicket();
  EXPECT_EQ(label(BALLOON), "best_ride");
}

TEST_F(EconomyTest, TheStageMeasuresHalfAnHoursIncomeAgainstTheNextIsland) {
  // 30 x 53.4 against eighths of 8000.
  EXPECT_EQ(Economy::GetStateEconomy(8), 1);
  Data::SetStateBuildNewGame(WHEEL);
  EXPECT_EQ(Economy::GetStateEconomy(8), 7);
  Data::currentAmountIsland = 2;
  EXPECT_EQ(Economy::GetStateEconomy(8), 0);
  // Three islands are the most there are, so there is no next price to measure against and the
  // stage is the middle one, 8 / 2 = 4.
  Data::currentAmountIsland = 3;
  EXPECT_EQ(Economy::GetStateEconomy(8), 4);
}

TEST_F(EconomyTest, MoneyIsRoundedAndThenShortenedByPowersOfAThousand) {
  // Rounding to two decimals comes before the choice of unit: 999.995 becomes 1000.00 and so
  // 1.00k, while 999.994 stays below. The negative amount keeps its digits, with a comma and no
  // unit.
  const std::pair<double, std::string_view> cases[] = {
      {-2500, "-2,500.00"},
      {0, "0.00"},
      {999.994, "999.99"},
      {999.995, "1.00k"},
      {1000, "1.00k"},
      {999'994, "999.99k"},
      {999'999.3, "1.00M"},
      {1.5e6, "1.50M"},
      {999'999'999.9, "1.00B"},
      {999'999'999'999.8, "1.00T"},
      {1e15, "1.00q"},
      {1e18, "1.00Q"},
      {1e33, "1.00d"},
      {9.9e41, "990.00D"},
      // Past the last unit, a power of ten keeps the text as short as the units do.
      {999.999e39, "1.00e42"},
      {1e42, "1.00e42"},
      {2.5e57, "2.50e57"},
      {9.999e99, "1.00e100"},
  };
  for (const auto& [money, text] : cases) EXPECT_EQ(Economy::ConvertToFormatCurrency(money), text) << money;
}

}  // namespace
}  // namespace cove
