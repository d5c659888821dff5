/*
 * Builds the quest list and refills it when a row goes. UpdateIndexListQuestAgain slides the rows
 * up, and after the animation time drops the entry, renumbers the rest and asks QuestManager for a
 * replacement. Row positions double as positions in lstQuestShowed, so both lists must lose the
 * same entry.
 */
#include "progression/quests/quest_list_popup.h"

#include <array>

#include "engine/widgets/rect.h"
#include "engine/widgets/widget_tweens.h"
#include "progression/quests/quest_manager.h"
#include "state/common.h"
#include "state/data/table.h"
#include "state/master.h"

namespace cove {
namespace {

// The rows are 190 apart, like QuestItemUI::kRowSpacing, so a row that rises by one spacing lands
// exactly on the next place: -45 + 190 = 145.
constexpr std::array<float, QuestManager::kShownQuests> kListRowY = {145, -45, -235};
constexpr int kLastRow = QuestManager::kShownQuests - 1;
constexpr Vec2 kRowSize{687, 155};

}  // namespace

void QuestListPopup::SetUpQuestScreen(std::string_view list) {
  _parentListQuest = &Find(list);
  SetUpScreen();
}

void QuestListPopup::InitQuestRows() {
  _listQuestItem.clear();
  for (const QuestObject& quest : QuestManager::Instance->lstQuestShowed) {
    InitQuestItemUiFromPrefab(quest, RowCount(_listQuestItem));
  }
}

void QuestListPopup::InitQuestItemUiFromPrefab(const QuestObject& questObject, int index) {
  Object& row = Instantiate(Master::LoadPrefab("Constructions/QuestItemUI"), _parentListQuest.Get());
  row.Get<Rect>()->SetAnchoredPosition({0, kListRowY.at(index)});
  row.Get<Rect>()->SetSize(kRowSize);
  // Only the bottom row slides in, which covers every replacement, as those are made with
  // kLastRow.
  if (index == kLastRow) AnimateRow(row, &QuestItemAnim::StartAnimationVisible);
  _listQuestItem.emplace_back(row.Get<QuestItemUI>())->InitData(questObject, index);
}

void QuestListPopup::AnimateRow(Object& row, void (QuestItemAnim::*start)(Callback)) {
  isQuestClaimMoving = true;
  auto& animation = row.Add<QuestItemAnim>();
  animation.AssignData();
  (animation.*start)([this] { isQuestClaimMoving = false; });
}

void QuestListPopup::UpdateIndexListQuestAgain(int index) {
  // The entry at `index` is still in the list and rises too. For index 1, the row at -235 moves to
  // -45.
  for (int moved = index; moved < RowCount(_listQuestItem); ++moved) {
    Rect& rect = *_listQuestItem[moved]->Get<Rect>();
    TweenAnchoredY(rect, QuestItemUI::kRowSpacing, Common::TimeAnimQuestItem).Relative().With(Ease::OutBack);
  }
  Master::WaitAndDo(this, Common::TimeAnimQuestItem, [this, index] {
    // The list can be refilled during the wait, so the index is checked again before the erase.
    if (index >= RowCount(_listQuestItem)) return;
    _listQuestItem.erase(_listQuestItem.begin() + index);
    // Renumbered before the replacement is added, so that after a removal at 0 the old rows 1 and
    // 2 have become 0 and 1.
    UpdateIndexListQuest();
    if (const auto next = QuestManager::Instance->CalculatorNextQuest(index))
      InitQuestItemUiFromPrefab(*next, kLastRow);
  });
}

void QuestListPopup::UpdateIndexListQuest() const {
  for (int position = 0; const Handle<QuestItemUI>& row : _listQuestItem) row->index = position++;
}

}  // namespace cove
