/*
 * Stores a value only when it is strictly higher: after a record of 5, another 5 returns false.
 */
#include "ui/popup/records.h"

#include "state/messages.h"

namespace cove {

bool RaiseRecord(Stored<int>& record, int value) {
  if (record >= value) return false;
  record = value;
  return true;
}

void SendQuestProgress(ConstructionType construction, QuestType quest, int progress) {
  Bus().Send(MessageName::QuestProgress(construction, quest), progress);
}

}  // namespace cove
