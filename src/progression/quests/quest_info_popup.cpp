/*
 * Builds the row of quest cards and replaces those that are claimed. HandlerAnimItemClaim waits
 * for the card's Leave, then drops it from the list and asks QuestManager for the next quest. The
 * list of cards and the manager's lstQuestShowed must stay in step, since a position in the one is
 * used as a position in the other. A card's slot, kept in its index, is a separate number.
 */
#include "progression/quests/quest_info_popup.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "progression/quests/quest_home_ui.h"
#include "progression/quests/quest_manager.h"
#include "state/const_string.h"
#include "state/data/table.h"
#include "state/game_data_manager.h"
#include "state/master.h"
#include "ui/offer/dialog_manager.h"

namespace cove {

void QuestInfoPopup::OnFirstRun() {
  SetUpQuestScreen("ListQuestHome");
  if (GameDataManager::isTutorialShowed) Master::WaitAndDo(this, kQuestsDelay, [this] { InitQuestItemUi(); });
}

void QuestInfoPopup::InitPopup(ConstructionType type) {
  if (type == ConstructionType::QUEST) OpenPopup();
}

void QuestInfoPopup::InitQuestHomeUI() {
  for (const Handle<QuestHomeUI>& card : _listQuestHome) card->GetObject().Destroy();
  _listQuestHome.clear();

  // No card has followed the progress since the quests were picked, which may be a whole tutorial ago.
  QuestManager& quests = *QuestManager::Instance;
  // Listing comes first, because InitQuestShowed copies its picks out of that list.
  quests.SetUpListQuestData();
  quests.InitQuestShowed();
  // The size of the list before the card is added serves as its slot, so a full fresh row gets 0,
  // 1 and 2.
  for (const QuestObject& quest : quests.lstQuestShowed) InitQuestHomeUiFromPrefab(quest, RowCount(_listQuestHome));
}

void QuestInfoPopup::InitQuestHomeUiFromPrefab(const QuestObject& questObject, int index) {
  const Object& card = Instantiate(Master::LoadPrefab("Constructions/QuestHomeUI"), _parentListQuest.Get());
  _listQuestHome.emplace_back(card.Get<QuestHomeUI>())->InitData(questObject, index);
}

int QuestInfoPopup::PositionOf(int slot) const {
  // Once slot 0 of a full row has been replaced, the list holds slots 1, 2, 0, and slot 0 is found
  // at position 2.
  const auto card = std::ranges::find(_listQuestHome, slot, [](const auto& candidate) { return candidate->index; });
  return card != _listQuestHome.end() ? static_cast<int>(card - _listQuestHome.begin()) : -1;
}

void QuestInfoPopup::HandlerAnimItemClaim(int index) {
  const int position = PositionOf(index);
  if (position < 0) return;
  isQuestClaimMoving = true;
  // A copy of the handle, because the list entry is erased before the callback destroys the card
  // through it.
  const Handle<QuestHomeUI> card = _listQuestHome[position];
  card->Leave(this, [this, card, index] {
    if (const auto* dialog = FindByType<DialogManager>()) dialog->ShowerReward(card->PaysMoney());
    isQuestClaimMoving = false;
    UpdateIndexListQuestHomeAgain(index);
    card->GetObject().Destroy();
  });
}

void QuestInfoPopup::UpdateIndexListQuestHomeAgain(int index) {
  // The manager's list still has the claimed quest at this position, so the number is kept past
  // the erase. The replacement takes over the claimed slot, although both lists append it at the
  // end.
  const int position = PositionOf(index);
  _listQuestHome.erase(_listQuestHome.begin() + position);
  if (const auto next = QuestManager::Instance->CalculatorNextQuest(position)) {
    InitQuestHomeUiFromPrefab(*next, index);
  } else {
    RecentreCards();
  }
}

void QuestInfoPopup::RecentreCards() const {
  if (_listQuestHome.size() == 1) Bus().Send(ConstString::ResortQuestCase1);
  if (_listQuestHome.size() != 2) return;
  // The missing slot tells which pair remains: without 0 it is 1 and 2, without 1 it is 0 and 2,
  // and otherwise 0 and 1.
  if (PositionOf(0) < 0) {
    Bus().Send(ConstString::ResortQuestCase2MoveLeft);
  } else if (PositionOf(1) < 0) {
    Bus().Send(ConstString::ResortQuestCase2MoveCenter);
  } else {
    Bus().Send(ConstString::ResortQuestCase2MoveRight);
  }
}

void QuestInfoPopup::UpdateIndexListQuestHome() const {
  for (int position = 0; const Handle<QuestHomeUI>& card : _listQuestHome) card->index = position++;
}

void QuestInfoPopup::SortQuestHome() const {
  // A shorter row is left alone, or its recentred cards would be sent back to full-row places.
  if (_listQuestHome.size() != QuestManager::kShownQuests) return;
  for (int position = 0; const Handle<QuestHomeUI>& card : _listQuestHome) card->PlaceInSlot(position++);
}

}  // namespace cove
