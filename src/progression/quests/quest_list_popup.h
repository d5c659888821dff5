#pragma once

#include <string_view>
#include <vector>

#include "progression/quests/quest_item_ui.h"
#include "ui/popup/popup.h"

namespace cove {

/// A popup that can show the shown quests as a list of three rows.
class QuestListPopup : public ScreenPopup {
 public:
  /// Closes the gap of the row at `index`, and then brings its replacement in at the bottom.
  void UpdateIndexListQuestAgain(int index);

  /// A card or row is sliding, and claims are ignored.
  bool isQuestClaimMoving = false;

 protected:
  /// The quests appear this long after the park.
  static constexpr float kQuestsDelay = 1;

  /// `SetUpScreen`, with the name of the quests' parent.
  void SetUpQuestScreen(std::string_view list);
  /// Makes a row for each shown quest.
  void InitQuestRows();
  void InitQuestItemUiFromPrefab(const QuestObject& questObject, int index);
  void UpdateIndexListQuest() const;
  /// Gives the row its animation, and blocks claims until `start`, one of the animation's two, has ended.
  void AnimateRow(Object& row, void (QuestItemAnim::*start)(Callback));

  Handle<Object> _parentListQuest;
  std::vector<Handle<QuestItemUI>> _listQuestItem;
};

}  // namespace cove
