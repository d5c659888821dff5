#pragma once

#include <string>
#include <vector>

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

  /// Today as "M/d/yy": by the date server's clock when it answers in time, else by the device's.
  std::string GetNetTime() const;
  void CheckStateQuestDailyInDay() const;
  void SetUpListQuestData();

  void Describe(Fields& fields) override;

  std::vector<QuestDailyObject> lstQuestDailyObj;

 private:
  void OnCreate() override { Instance = this; }
  void OnFirstRun() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  static void ResetAllStateQuest();
  static int CalculatorProgressQuest(const QuestItemDailyData& quest);

  /// The web server that is asked for the date, unless the command line names another. Without one, none is asked.
  std::string _dateAddress;
};

}  // namespace cove
