/*
 * Runs a park with one daily quest over real HTTP to a local server and checks which day gets
 * stamped and when the counter goes back to 0. The server's Date header, read in the device's
 * zone, gives the day; where no usable date comes, the device's own date does. A test starts the
 * engine through StartAsking or StartWithoutWaiting, then reads GameDataManager, the store and the
 * quest list, which stays empty until the first check has ended.
 */
#include "progression/quests/quest_daily_manager.h"

#include <thread>

#include "engine/machine/store.h"
#include "platform/curl_http.h"
#include "progression/register.h"
#include "state/game_data_manager.h"
#include "support/loopback_server.h"
#include "support/state_test.h"

namespace cove {
namespace {

constexpr const char* kDeviceDay = "1/1/27";

std::string AnswerDated(std::string_view date) { return fmt::format("HTTP/1.1 200 OK\r\nDate: {}\r\n\r\n", date); }

class QuestDailyManagerTest : public StateTest {
 protected:
  QuestDailyManagerTest() {
    RegisterProgression(registry);
    dataChanges = R"(data.questDailyData.lstQuest = {
      { questType = "LEVEL", title = "", description = "", target = "20", rewardType = "0", reward = "5" },
    })";
  }

  /// Starts on the real network, with that address in the content, and gives the day that is stamped once the answer
  /// has come or the patience is over.
  std::string StartAsking(const std::string& address, const EngineOptions& options = {}) {
    StartWithoutWaiting(address, options);
    AwaitTheCheck();
    return GameDataManager::timeQuestDaily;
  }
  void StartWithoutWaiting(const std::string& address, const EngineOptions& options = {}) {
    StartPark(
        fmt::format("object 'Daily' {{ QuestDailyManager {{ dateAddress = '{}', datePatience = 0.2 }} }}", address));
    // StartPark's engine gives way to one that holds the CurlHttp member and the launch options,
    // so the scene has to be loaded again here.
    engine.reset();
    engine.emplace(Machine{save, device, audio, network, adverts}, registry, files, options);
    TheWorld().LoadScene("Test");
    Frames(2);
  }
  /// Until the list of daily quests has been made, which follows the first check of the day.
  void AwaitTheCheck() {
    // The answer arrives in real time, so the loop sleeps between frames. After ten seconds it
    // gives up without failing, and the caller's own expectations then have to show it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (QuestDailyManager::Instance->lstQuestDailyObj.empty() && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      Frames();
    }
  }

  CurlHttp network;
};

TEST_F(QuestDailyManagerTest, TakesTheDayFromAServerThatAnswersWellInTheDevicesZone) {
  // 23:30 GMT is 01:30 on the 10th two hours further east, so the stamp is 3/10/27 and not 3/9/27.
  device.start.offset = std::chrono::hours(2);
  EXPECT_EQ(StartAsking(LoopbackServer(AnswerDated("Tue, 09 Mar 2027 23:30:00 GMT")).Address()), "3/10/27");
}

TEST_F(QuestDailyManagerTest, FallsBackOnTheDeviceWhenTheAnswerIsBadOrNeverComes) {
  // Among the answers are a zone other than GMT, a weekday that does not fit the date (9 March
  // 2027 is a Tuesday), a day that February lacks and a date cut short.
  for (const std::string& answer :
       {std::string(), std::string("noise\r\n\r\n"), std::string("HTTP/1.1 200 OK\r\n\r\n"), AnswerDated("soon"),
        AnswerDated("Tue, 09 Mar 2027 23:30:00 CET"), AnswerDated("Wed, 09 Mar 2027 23:30:00 GMT"),
        AnswerDated("Wed, 31 Feb 2027 10:00:00 GMT"), AnswerDated("Tue, 09 Mar")}) {
    EXPECT_EQ(StartAsking(LoopbackServer(answer).Address()), kDeviceDay) << answer;
  }
  EXPECT_EQ(StartAsking(""), kDeviceDay);
}

TEST_F(QuestDailyManagerTest, AsksTheCommandLinesServerInsteadOfTheContents) {
  const LoopbackServer content(AnswerDated("Tue, 09 Mar 2027 12:00:00 GMT"));
  const LoopbackServer launched(AnswerDated("Wed, 10 Mar 2027 12:00:00 GMT"));
  EXPECT_EQ(StartAsking(content.Address(), {.dateAddress = launched.Address()}), "3/10/27");
}

TEST_F(QuestDailyManagerTest, GoesOnWhileTheServerTakesItsTimeAndTakesItsDayAfterwards) {
  // The stored day is the one the server will give, while the device says 1/1/27: a check that
  // used the device's day would stamp that over it and zero the counter of 7.
  save.values.insert({{"TimeQuestDaily", "3/10/27"}, {"QuestDailyLEVEL", 7}});
  LoopbackServer server(AnswerDated("Wed, 10 Mar 2027 12:00:00 GMT"), {.heldBack = true});
  StartWithoutWaiting(server.Address());
  Frames(10);
  EXPECT_EQ(GameDataManager::timeQuestDaily.Get(), "3/10/27") << "no day is taken before the answer";
  EXPECT_EQ(TheStore().GetInt("QuestDailyLEVEL"), 7);
  EXPECT_TRUE(QuestDailyManager::Instance->lstQuestDailyObj.empty());

  server.Release();
  AwaitTheCheck();
  EXPECT_EQ(GameDataManager::timeQuestDaily.Get(), "3/10/27");
  EXPECT_EQ(QuestDailyManager::Instance->lstQuestDailyObj.at(0).CurrentProgress, 7);
}

TEST_F(QuestDailyManagerTest, ZeroesTheCountersOnlyWhenTheDayHasChanged) {
  save.values.insert({{"TimeQuestDaily", kDeviceDay}, {"QuestDailyLEVEL", 7}});
  StartAsking("");
  const QuestDailyObject& listed = QuestDailyManager::Instance->lstQuestDailyObj.at(0);
  EXPECT_EQ(std::tuple(listed.CurrentProgress, listed.Target, listed.RewardValue), std::tuple(7, 20, 5));

  // From noon, one hour leads to 13:00 on the same day and twelve more to 01:00 on 2 January, so
  // only the second return zeroes the counter.
  for (const auto& [hoursAway, counter] : {std::pair(1, 7), std::pair(12, 0)}) {
    TheWorld().AnnouncePause(true);
    device.elapsed += std::chrono::hours(hoursAway);
    TheWorld().AnnouncePause(false);
    EXPECT_EQ(TheStore().GetInt("QuestDailyLEVEL"), counter);
  }
  EXPECT_EQ(GameDataManager::timeQuestDaily.Get(), "1/2/27");
}

}  // namespace
}  // namespace cove
