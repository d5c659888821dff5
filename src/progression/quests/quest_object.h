#pragma once

#include <string>
#include <vector>

#include "state/kinds.h"

namespace cove {

/// A quest that the player can pursue, as it stood when it was listed.
struct QuestObject {
  cove::ConstructionType ConstructionType{};
  cove::QuestType QuestType{};
  std::string Title;
  std::string Description;
  /// Never beyond `NextTarget` on a claimable quest.
  int CurrentProgress = 0;
  int NextTarget = 0;
  /// True for a reward in gold, whatever the name says.
  bool IsRewardMoney = false;
  /// Before doubling.
  int RewardValue = 0;
  bool IsCanClaim = false;
  /// The next level to claim, from 0.
  int Level = 0;
  std::vector<int> LstTarget;
  /// True for money.
  std::vector<bool> LstRewardType;
  std::vector<int> LstReward;
  /// The money still to spend on the way to the target, by which quests are ordered.
  double CostNextTarget = 0;

  bool IsSameQuestAs(const QuestObject& other) const {
    return ConstructionType == other.ConstructionType && QuestType == other.QuestType;
  }
  /// Takes the target and the reward of that level of the ladder.
  void AimAt(std::size_t level) {
    NextTarget = LstTarget[level];
    IsRewardMoney = !LstRewardType[level];
    RewardValue = LstReward[level];
  }
};

}  // namespace cove
