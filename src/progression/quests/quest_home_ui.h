#pragma once

#include "engine/core/signal.h"
#include "progression/quests/quest_card.h"

namespace cove {

/// One of the three quest cards across the top of the park screen. It pays double, and a tap on it shows the way to
/// the construction that the quest is about.
class QuestHomeUI final : public QuestCard {
 public:
  void ClaimReward() override;
  /// Stands it where the card of that slot belongs in a full row.
  void PlaceInSlot(int slot) const;
  /// Slides the card's body up and out of sight.
  void Leave(Owner owner, Callback complete) const;

  void CheckPanCamera() const;
  /// Null for a kind that the camera is not sent to.
  static Object* GetObjCameraFollow(ConstructionType type);

  void Describe(Fields& fields) override;

 private:
  void SetupUI() override;
  void CheckStateClaim() override;
  int ProgressOf(int payload) const override;

  void ShowReward() const;
  void ListenForRecentring();
  // When a claimed card is not replaced: one card is left, or those of two slots.
  void CallbackResortQuestCase1() { RecentreTo(0); }
  void CallbackResortQuestCase2MoveLeft() { RecentreAsPair(1, 2); }
  void CallbackResortQuestCase2MoveRight() { RecentreAsPair(0, 1); }
  void CallbackResortQuestCase2MoveCenter() { RecentreAsPair(0, 2); }
  void RecentreAsPair(int leftSlot, int rightSlot) const;
  void RecentreTo(float x) const;
  void Enter();
  void HideClaimButton();
  void AnimButtonClaimAppear(float seconds);
  void AnimButtonClaimHide(Callback complete);

  /// The bar's colours.
  Color _underwayColor = kWhite;
  Color _reachedColor = kWhite;
  Handle<Object> _group;
};

}  // namespace cove
