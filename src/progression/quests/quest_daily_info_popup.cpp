/*
 * Fills the daily list after a delay and polls its rows once a second to switch the badge. The
 * rows keep their own `isQuestSuccess`, and the badge is worked out anew from them each time, so
 * it also goes out when no row has it set.
 */
#include "progression/quests/quest_daily_info_popup.h"

#include <algorithm>

#include "engine/core/routine.h"
#include "engine/widgets/image.h"
#include "state/master.h"

namespace cove {
namespace {

constexpr Seconds kBadgePeriod{1};

}  // namespace

void QuestDailyInfoPopup::OnFirstRun() {
  SetUpQuestScreen("ListQuest");
  _notificationNewQuestSuccess = &ScenePart<Image>("NotificationNewQuestSuccess");
  Master::WaitAndDo(this, kQuestsDelay, [this] { InitQuestItemUi(); });
  Every(this, kBadgePeriod, [this] { CalculatorNotificationQuest(); });
}

void QuestDailyInfoPopup::InitPopup(ConstructionType type) {
  if (type == ConstructionType::QUEST_DAILY) OpenPopup();
}

void QuestDailyInfoPopup::CalculatorNotificationQuest() const {
  // The timer starts before the delayed rows exist, and the badge is left as it is until then.
  if (_listQuestItem.empty()) return;
  // A handle in the list can be empty, so it is tested before the row is read.
  const auto isReached = [](const Handle<QuestItemUI>& row) { return row && row->isQuestSuccess; };
  _notificationNewQuestSuccess->SetEnabled(std::ranges::any_of(_listQuestItem, isReached));
}

void QuestDailyInfoPopup::ReorganizeListQuest(int index) {
  HandlerAnimItemClaim(index);
  UpdateIndexListQuestAgain(index);
}

void QuestDailyInfoPopup::HandlerAnimItemClaim(int index) {
  AnimateRow(_listQuestItem.at(index)->GetObject(), &QuestItemAnim::StartAnimationInVisible);
}

}  // namespace cove
