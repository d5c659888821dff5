/*
 * Decides which day it is and zeroes the daily counters when that differs from the stored stamp. A
 * check runs at the first run and after each pause, either at once by the device's clock or
 * through a routine that polls a web request; both ways end in TakeTheDay. Pausing and quitting
 * drop a waiting check and stamp the device's day.
 */
#include "progression/quests/quest_daily_manager.h"

#include <ctime>
#include <iomanip>
#include <sstream>
#include <utility>

#include <fmt/chrono.h>

#include "engine/engine.h"
#include "engine/machine/store.h"
#include "state/const_string.h"
#include "state/data/quest_data.h"
#include "state/game_data_manager.h"
#include "state/store/store_key.h"

namespace cove {
namespace {

/// The moment of a text such as "Fri, 01 Jan 2027 12:00:00 GMT"; nothing for any other.
std::optional<std::chrono::sys_seconds> ParseDateHeader(const std::string& header) {
  std::istringstream text(header);
  // The classic locale keeps the English day and month names readable whatever the global locale
  // is.
  text.imbue(std::locale::classic());
  std::tm parts{};
  if (!(text >> std::get_time(&parts, "%a, %d %b %Y %H:%M:%S"))) return std::nullopt;

  // The reader is lenient: what it has read must be written in just the same way.
  const std::time_t seconds = timegm(&parts);
  // timegm has normalised `parts` by now, weekday included. "Mon, 01 Jan 2027 12:00:00 GMT" is
  // written back with "Fri" and refused, and 31 Feb turns into 3 Mar and is refused too.
  if (fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", parts) != header) return std::nullopt;
  return std::chrono::sys_seconds(std::chrono::seconds(seconds));
}

// The key depends on the quest type alone, so daily quests of one type share a counter.
StoreKey CounterKeyOf(const QuestItemDailyData& quest) { return StoreKey(ConstString::QuestDaily, quest.questType); }

const std::vector<QuestItemDailyData>& DailyQuests() { return GameDataManager::Instance->questDailyData->lstQuest; }

}  // namespace

void QuestDailyManager::Describe(Fields& fields) {
  fields("dateAddress", _dateAddress);
  fields("datePatience", _datePatience);
}

void QuestDailyManager::Check(const ContentCheck& check) const {
  check.Expect(_datePatience > 0, "the date server needs some time to answer");
}

void QuestDailyManager::OnFirstRun() { CheckStateQuestDailyInDay(); }

void QuestDailyManager::OnPause(bool paused) {
  if (paused) {
    StampWithDeviceDay();
  } else {
    CheckStateQuestDailyInDay();
  }
}

void QuestDailyManager::OnQuit() { StampWithDeviceDay(); }

std::string QuestDailyManager::GetNetTime(const std::optional<std::string>& dateHeader) {
  DateTime now = TheDevice().Now();
  // Only the moment is replaced. The device's offset from UTC stays as it was.
  if (const auto moment = ParseDateHeader(dateHeader.value_or(""))) now.utc = *moment;
  return now.ToShortDateText();
}

void QuestDailyManager::CheckStateQuestDailyInDay() {
  _asking.Stop();
  const std::string& launched = LaunchOptions::Current().dateAddress;
  const std::string& address = launched.empty() ? _dateAddress : launched;
  if (address.empty()) {
    TakeTheDay(GetNetTime(std::nullopt));
    return;
  }
  // The float seconds are rounded to whole milliseconds, so 5 becomes 5000.
  const auto patience = std::chrono::round<std::chrono::milliseconds>(std::chrono::duration<float>(_datePatience));
  _asking = StartRoutine(this, AwaitTheDate(TheMachine().http.AskHeader(address, "date", patience)));
}

Routine QuestDailyManager::AwaitTheDate(std::unique_ptr<HeaderRequest> request) {
  while (!request->Poll()) co_await NextFrame();
  TakeTheDay(GetNetTime(request->Header()));
}

void QuestDailyManager::TakeTheDay(const std::string& today) {
  // The texts are compared for equality only, so a clock set back to an earlier day resets the
  // counters as well.
  if (today != GameDataManager::timeQuestDaily.Get()) {
    ResetAllStateQuest();
    GameDataManager::timeQuestDaily = today;
  }
  // std::exchange returns the old flag, so the list is built on the first pass alone. It comes
  // after the reset because it reads the counters.
  if (!std::exchange(_isListed, true)) SetUpListQuestData();
}

void QuestDailyManager::StampWithDeviceDay() {
  // A check that is still waiting was for the time before this.
  _asking.Stop();
  GameDataManager::timeQuestDaily = TheDevice().Now().ToShortDateText();
}

void QuestDailyManager::ResetAllStateQuest() {
  for (const QuestItemDailyData& quest : DailyQuests()) TheStore().SetInt(CounterKeyOf(quest), 0);
}

int QuestDailyManager::CalculatorProgressQuest(const QuestItemDailyData& quest) {
  return TheStore().GetInt(CounterKeyOf(quest));
}

void QuestDailyManager::SetUpListQuestData() {
  // Clearing first lets this be called again without listing a quest twice.
  lstQuestDailyObj.clear();
  for (const QuestItemDailyData& quest : DailyQuests()) {
    QuestDailyObject& listed = lstQuestDailyObj.emplace_back();
    listed.CurrentProgress = CalculatorProgressQuest(quest);
    // Target and reward are stored as text, and std::stoi throws when a text does not begin with a
    // number.
    listed.Target = std::stoi(quest.target);
    listed.RewardValue = std::stoi(quest.reward);
  }
}

}  // namespace cove
