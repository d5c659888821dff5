#pragma once

#include "progression/quests/quest_list_popup.h"

namespace cove {

/// Lists the quests that were shown at the start, and lights a badge when one of them reaches its target. No button
/// opens it.
class QuestDailyInfoPopup final : public QuestListPopup {
 public:
  /// Slides the row at `index` away, and has it replaced.
  void ReorganizeListQuest(int index);

 private:
  void OnFirstRun() override;
  void InitPopup(ConstructionType type) override;

  void InitQuestItemUi() { InitQuestRows(); }
  void HandlerAnimItemClaim(int index);
  void CalculatorNotificationQuest() const;

  Handle<Image> _notificationNewQuestSuccess;
};

}  // namespace cove
