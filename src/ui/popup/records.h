#pragma once

#include "state/kinds.h"
#include "state/store/stored.h"

// Each value that a quest counts has a stored record, which a new island keeps. Quests only hear of new records:
//
//   if (RaiseRecord(GameDataManager::currentLevelQuestParkSpacing, level)) SendQuestProgress(type, quest, level);
namespace cove {

/// True when `value` has beaten the record, and is the record now.
bool RaiseRecord(Stored<int>& record, int value);
/// The same for a record that exists once for each attraction or booth.
template <class Key>
bool RaiseRecord(int (*get)(Key), void (*set)(Key, int), Key key, int value) {
  if (get(key) >= value) return false;
  set(key, value);
  return true;
}

void SendQuestProgress(ConstructionType construction, QuestType quest, int progress);

}  // namespace cove
