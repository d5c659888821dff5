/*
 * Checks the daily usage counters against a prepared save and across a reload of the park.
 */
#include "state/usage_analytics.h"

#include "state/game_data_manager.h"
#include "support/state_test.h"

namespace cove {
namespace {

using Data = GameDataManager;
using UsageAnalyticsTest = StateTest;

constexpr std::string_view kCounter = R"(object "Usage" { UsageAnalytics { rangeMinutesSendEventPlayGame = 1 } })";

TEST_F(UsageAnalyticsTest, ANewDayIsCountedAndStartsItsCountersAgain) {
  // The stored day, then the days, seconds and offers after a start on 1 January 2027.
  const std::tuple<std::string, int, int, int> cases[] = {
      {"", 1, 1, 0}, {"01/01/2027", 4, 21, 2}, {"12/31/2026", 5, 1, 0}, {"31.12.2026", 5, 1, 0}};
  for (const auto& [day, days, seconds, offers] : cases) {
    // The save is filled before the start, which reads it. On the same day 20 seconds become 21
    // and the 4 days stay; another day gives 4 + 1 = 5 days and 1 second. An empty date counts as
    // the first day, whatever number is stored.
    save.values = {{"IsTutoriaShowed", 1},
                   {"TimeOpenApp", day},
                   {"TimeOpenDay", 4},
                   {"TimeUserPlayInDay", 20},
                   {"AmountUserViewAdsInDay", 2}};
    StartPark(kCounter);
    Frames();
    EXPECT_EQ(Data::timeOpenDay, days) << day;
    EXPECT_EQ(Data::timeUserPlayInDay, seconds) << day;
    EXPECT_EQ(Data::amountUserViewAdsInDay, offers) << day;
    EXPECT_EQ(Data::timeOpenApp.Get(), "01/01/2027") << day;
  }
}

TEST_F(UsageAnalyticsTest, PlayTimeIsCountedOnceAcrossReloadsAndMovesTheMark) {
  StartPark(kCounter);
  Frames();
  Data::SaveData();
  ReloadPark();
  Wait(58.5);
  // The first frame counted one second, and the reload must not count it again: 1 + 58 = 59. The
  // next second reaches the mark at 60, which then moves on by one minute.
  EXPECT_EQ(Data::timeUserPlayInDay, 59);
  EXPECT_EQ(Data::timeEventUserPlay, 60);
  Wait(1);
  EXPECT_EQ(Data::timeEventUserPlay, 120);
}

}  // namespace
}  // namespace cove
