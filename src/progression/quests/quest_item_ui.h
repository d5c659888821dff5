#pragma once

#include "engine/core/signal.h"
#include "progression/quests/quest_card.h"

namespace cove {

/// A quest as the row of a list, with its title and a status icon. It pays the plain reward.
class QuestItemUI final : public QuestCard {
 public:
  /// From one row to the next.
  static constexpr float kRowSpacing = 190;

  void ClaimReward() override;

 private:
  void SetupUI() override;
  void CheckStateClaim() override;
};

/// Is added to a row for one slide in or out, and clips the row meanwhile.
class QuestItemAnim final : public Component {
 public:
  void AssignData();
  /// Takes itself off the row at the end.
  void StartAnimationVisible(Callback OnComplete);
  /// Destroys the row at the end.
  void StartAnimationInVisible(Callback OnComplete);
  void DestroyComponentAnim();

 private:
  Handle<Object> _questGroup;
  Handle<Component> _rectMask2D;
  Handle<Component> _canvasGroup;
};

}  // namespace cove
