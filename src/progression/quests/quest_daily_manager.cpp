#include "progression/quests/quest_daily_manager.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include <fmt/chrono.h>

#include "engine/engine.h"
#include "engine/machine/store.h"
#include "state/const_string.h"
#include "state/data/quest_data.h"
#include "state/game_data_manager.h"
#include "state/store/store_key.h"

namespace cove {
namespace {

/// The game stands still while it waits for the date.
constexpr std::chrono::milliseconds kPatience{300};

/// The moment of a text such as "Fri, 01 Jan 2027 12:00:00 GMT"; nothing for any other.
std::optional<std::chrono::sys_seconds> ParseDateHeader(const std::string& header) {
  std::istringstream text(header);
  text.imbue(std::locale::classic());
  std::tm parts{};
  if (!(text >> std::get_time(&parts, "%a, %d %b %Y %H:%M:%S"))) return std::nullopt;

  // The reader is lenient: what it has read must be written in just the same way.
  const std::time_t seconds = timegm(&parts);
  if (fmt::format("{:%a, %d %b %Y %H:%M:%S} GMT", parts) != header) return std::nullopt;
  return std::chrono::sys_seconds(std::chrono::seconds(seconds));
}

StoreKey CounterKeyOf(const QuestItemDailyData& quest) { return StoreKey(ConstString::QuestDaily, quest.questType); }

const std::vector<QuestItemDailyData>& DailyQuests() { return GameDataManager::Instance->questDailyData->lstQuest; }

void StampWithDeviceDay() { GameDataManager::timeQuestDaily = TheDevice().Now().ToShortDateText(); }

}  // namespace

void QuestDailyManager::Describe(Fields& fields) { fields("dateAddress", _dateAddress); }

void QuestDailyManager::OnFirstRun() {
  CheckStateQuestDailyInDay();
  SetUpListQuestData();
}

void QuestDailyManager::OnPause(bool paused) {
  if (paused) {
    StampWithDeviceDay();
  } else {
    CheckStateQuestDailyInDay();
  }
}

void QuestDailyManager::OnQuit() { StampWithDeviceDay(); }

std::string QuestDailyManager::GetNetTime() const {
  const std::string& launched = LaunchOptions::Current().dateAddress;
  const std::string& address = launched.empty() ? _dateAddress : launched;
  DateTime now = TheDevice().Now();
  if (!address.empty()) {
    const std::optional<std::string> header = TheMachine().http.GetHeader(address, "date", kPatience);
    if (const auto moment = ParseDateHeader(header.value_or(""))) now.utc = *moment;
  }
  return now.ToShortDateText();
}

void QuestDailyManager::CheckStateQuestDailyInDay() const {
  const std::string today = GetNetTime();
  if (today == GameDataManager::timeQuestDaily.Get()) return;
  ResetAllStateQuest();
  GameDataManager::timeQuestDaily = today;
}

void QuestDailyManager::ResetAllStateQuest() {
  for (const QuestItemDailyData& quest : DailyQuests()) TheStore().SetInt(CounterKeyOf(quest), 0);
}

int QuestDailyManager::CalculatorProgressQuest(const QuestItemDailyData& quest) {
  return TheStore().GetInt(CounterKeyOf(quest));
}

void QuestDailyManager::SetUpListQuestData() {
  lstQuestDailyObj.clear();
  for (const QuestItemDailyData& quest : DailyQuests()) {
    QuestDailyObject& listed = lstQuestDailyObj.emplace_back();
    listed.CurrentProgress = CalculatorProgressQuest(quest);
    listed.Target = std::stoi(quest.target);
    listed.RewardValue = std::stoi(quest.reward);
  }
}

}  // namespace cove
