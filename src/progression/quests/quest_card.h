#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "progression/quests/quest_object.h"

namespace cove {

class Button;
class Image;
class QuestInfoPopup;
class Text;

/// What the card of the park screen and the row of a list share: a quest's description, its progress as it is made,
/// and the paying of its reward.
class QuestCard : public Component {
 public:
  /// For whoever has just made it.
  void InitData(const QuestObject& quest, int place);
  /// The target is reached.
  bool isCanClaim() const { return questObject.CurrentProgress == questObject.NextTarget; }
  /// What the level to claim pays in.
  bool PaysMoney() const;
  virtual void ClaimReward() = 0;

  QuestObject questObject;
  /// A card's slot from the left; a row's position from the top.
  int index = 0;
  /// The claim button has been offered.
  bool isQuestSuccess = false;

 protected:
  /// Finds the parts that the two kinds do not share, and shows the quest for the first time.
  virtual void SetupUI() = 0;
  virtual void CheckStateClaim() = 0;
  /// The progress that a message's payload stands for.
  virtual int ProgressOf(int payload) const;

  void ShowDescription(bool withTarget) const;
  /// Pays the level's reward so many times and stores the next level. It does neither, and gives false, without a
  /// container, while that is moving another card away, or a second time.
  bool TakeReward(std::int64_t times);
  bool IsClaimed() const { return _isClaimed; }

  Handle<Text> _rewardTxt;
  Handle<Button> _claimBtn;
  Handle<Image> _fillAmountImg;
  /// Empty for the rows of the daily popup.
  Handle<QuestInfoPopup> _questInfoPopup;

 private:
  void AssignObjects();
  void RegisterListener();
  void CallbackUpdateQuestData(int payload);
  void ShowProgress() const;

  Handle<Text> _progressTxt;
  bool _isClaimed = false;
};

}  // namespace cove
