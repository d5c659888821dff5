/*
 * Holds one quest's progress on screen and pays its reward once. InitData copies the quest in,
 * finds the parts, draws them and then listens for the quest's progress messages. Each message
 * updates the copy, redraws the bar and lets the derived class decide on its claim button. The
 * derived ClaimReward can call TakeReward, which pays and stores the next level; from then on the
 * card ignores messages.
 */
#include "progression/quests/quest_card.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "progression/quests/quest_info_popup.h"
#include "state/data/table.h"
#include "state/game_data_manager.h"
#include "state/messages.h"

namespace cove {
namespace {

/// A seats quest counts levels, and its bar shows seats.
constexpr int kSeatsPerLevel = 4;

}  // namespace

void QuestCard::InitData(const QuestObject& quest, int place) {
  // The quest has to be copied first, since each later step reads it, and the parts must be found
  // before anything is drawn.
  questObject = quest;
  index = place;
  AssignObjects();
  ShowProgress();
  SetupUI();
  RegisterListener();
}

void QuestCard::AssignObjects() {
  Object& card = GetObject();
  _questInfoPopup = card.GetInParents<QuestInfoPopup>();
  _rewardTxt = &Part<Text>(card, "RewardTxt");
  _progressTxt = &Part<Text>(card, "ProgressTxt");
  _fillAmountImg = &Part<Image>(card, "FillAmountBg");
  _claimBtn = &Part<Button>(card, "ClaimBtn");
  _claimBtn->Clicked().Subscribe(this, [this] { ClaimReward(); });
}

void QuestCard::RegisterListener() {
  Bus().Listen(MessageName::QuestProgress(questObject.ConstructionType, questObject.QuestType), this,
               &QuestCard::CallbackUpdateQuestData, Takes::NextFrame);
}

void QuestCard::ShowDescription(bool withTarget) const {
  const bool isBuildQuest = questObject.QuestType == QuestType::BUILD_NEW_GAME;
  Part(GetObject(), "QuestStatus").SetActive(!isBuildQuest);

  int target = questObject.NextTarget;
  if (questObject.QuestType == QuestType::SEATS) {
    target *= GameDataManager::GetAmountSeatsUpgradeConstruction(questObject.ConstructionType);
  }
  // The target is appended to the key after a "#", so a target of 20 gives the key followed by
  // "#20". A build quest keeps the plain key even when a target is asked for.
  const std::string& key = questObject.Description;
  Part<LocalizedText>(GetObject(), "ContentTxt")
      .SetKey(withTarget && !isBuildQuest ? fmt::format("{}#{}", key, target) : key);
}

void QuestCard::ShowProgress() const {
  const int progress = questObject.CurrentProgress;
  const int target = questObject.NextTarget;
  const int unit = questObject.QuestType == QuestType::SEATS ? kSeatsPerLevel : 1;
  // The unit cancels out in the bar and matters in the text alone: a seats quest at level 3 of 5
  // fills 0.6 and reads "12/20".
  _fillAmountImg->SetFill(static_cast<float>(progress) / static_cast<float>(target));
  _progressTxt->SetText(fmt::format("{}/{}", progress * unit, target * unit));
}

int QuestCard::ProgressOf(int payload) const {
  const bool countsPlaces = questObject.QuestType == QuestType::QUEUES;
  // A payload of 2 means 3 for most quests, while for a queues quest with 3 default places it
  // means 5.
  return payload + (countsPlaces ? GameDataManager::GetDefaultQueueConstruction(questObject.ConstructionType) : 1);
}

void QuestCard::CallbackUpdateQuestData(int payload) {
  if (_isClaimed) return;
  // The cap is needed because isCanClaim tests for equality: progress beyond the target would
  // never count as reached.
  questObject.CurrentProgress = std::min(questObject.NextTarget, ProgressOf(payload));
  ShowProgress();
  CheckStateClaim();
}

bool QuestCard::PaysMoney() const {
  // Levels beyond the list use its last entry: with 3 entries, level 7 reads entry 2. The list
  // must not be empty.
  return questObject.LstRewardType[std::min(questObject.Level, RowCount(questObject.LstRewardType) - 1)];
}

bool QuestCard::TakeReward(std::int64_t times) {
  if (!_questInfoPopup || _questInfoPopup->isQuestClaimMoving || _isClaimed) return false;
  _isClaimed = true;

  const std::int64_t reward = times * NearestRow(questObject.LstReward, questObject.Level);
  if (PaysMoney()) {
    GameDataManager::totalMoney += static_cast<double>(reward);
  } else {
    constexpr std::int64_t kMostGold = std::numeric_limits<int>::max();
    // The sum is made in 64 bits and capped before the cast, so gold stops at the largest int
    // instead of overflowing.
    GameDataManager::totalGold = static_cast<int>(std::min(GameDataManager::totalGold + reward, kMostGold));
  }
  // Only the stored level moves on. The card's own copy keeps the claimed level, so PaysMoney
  // still answers for the reward just paid.
  GameDataManager::SetLevelQuest(questObject.ConstructionType, questObject.QuestType, questObject.Level + 1);
  return true;
}

}  // namespace cove
