#pragma once

#include <vector>

#include "progression/quests/quest_list_popup.h"

namespace cove {

class QuestHomeUI;

/// Keeps the row of quest cards over the park, and is the popup that explains them.
class QuestInfoPopup final : public QuestListPopup {
 public:
  /// Makes the row of cards, with the progress as it is now. Once the tutorial is over it does so by itself; the
  /// tutorial calls this when it ends.
  void InitQuestItemUi() { InitQuestHomeUI(); }
  /// Moves the claimed card of that slot away, and has it replaced.
  void HandlerAnimItemClaim(int index);
  void ReorganizeListQuest(int index) { HandlerAnimItemClaim(index); }

  /// Shows the quests as a list in place of the cards.
  void InitQuestOldUI() { InitQuestRows(); }
  /// Gives each card the slot of its position in the list.
  void UpdateIndexListQuestHome() const;
  /// Lines a full row up in the order of the list.
  void SortQuestHome() const;

 private:
  void OnFirstRun() override;
  void InitPopup(ConstructionType type) override;

  void InitQuestHomeUI();
  void InitQuestHomeUiFromPrefab(const QuestObject& questObject, int index);
  /// The position in the list of that slot's card; -1 when it has none.
  int PositionOf(int slot) const;
  void UpdateIndexListQuestHomeAgain(int index);
  void RecentreCards() const;

  /// In the order of `QuestManager::lstQuestShowed`, which is not that of the slots.
  std::vector<Handle<QuestHomeUI>> _listQuestHome;
};

}  // namespace cove
