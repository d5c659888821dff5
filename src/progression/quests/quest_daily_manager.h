#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/machine/machine.h"
#include "engine/scene/component.h"
#include "state/kinds.h"

namespace cove {

struct QuestItemDailyData;

/// One daily quest. Listing it fills in its progress, target and reward alone.
struct QuestDailyObject {
  cove::QuestType QuestType{};
  std::string Title;
  std::string Description;
  int CurrentProgress = 0;
  bool IsRewardMoney = false;
  int RewardValue = 0;
  bool IsCanClaim = false;
  int Target = 0;
};

/// Keeps a stamp of the day, and zeroes the daily counters when the day has changed.
class QuestDailyManager final : public Component {
 public:
  static inline Handle<QuestDailyManager> Instance;

  /// Today as "M/d/yy": by the date server's clock when `dateHeader` is a good "date" header, else by the device's.
  static std::string GetNetTime(const std::optional<std::string>& dateHeader);
  /// Finds out what day it is, and zeroes the counters when that is not the stamp's. Without a date server that is done
  /// at once; with one the park goes on meanwhile, until the answer comes or the patience is over. A newer check drops
  /// one that is still waiting. The list is built after the first check.
  void CheckStateQuestDailyInDay();
  void SetUpListQuestData();

  void Describe(Fields& fields) override;
  void Check(const ContentCheck& check) const override;

  std::vector<QuestDailyObject> lstQuestDailyObj;

 private:
  void OnCreate() override { Instance = this; }
  void OnFirstRun() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  Routine AwaitTheDate(std::unique_ptr<HeaderRequest> request);
  void TakeTheDay(const std::string& today);
  void StampWithDeviceDay();
  static void ResetAllStateQuest();
  static int CalculatorProgressQuest(const QuestItemDailyData& quest);

  /// The web server that is asked for the date, unless the command line names another. Without one, none is asked.
  std::string _dateAddress;
  /// How long the server may take to answer, in seconds.
  float _datePatience = 5;
  RoutineHandle _asking;
  bool _isListed = false;
};

}  // namespace cove
