/*
 * Turns the quest table and the stored records into a list of open quests sorted by cost, and
 * keeps the choice of shown ones, which it stores as text. SetUpListQuestData must run before
 * InitQuestShowed or GetQuestPriority, as both copy from its list. After a claim,
 * CalculatorNextQuest relists, drops the old quest and appends another. Separately, each guest
 * message raises an attraction's visitor count and reports it as quest progress.
 */
#include "progression/quests/quest_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/machine/store.h"
#include "engine/text/unicode.h"
#include "state/common.h"
#include "state/data/game_in_park_data.h"
#include "state/data/quest_data.h"
#include "state/data/table.h"
#include "state/game_data_manager.h"
#include "state/messages.h"
#include "ui/manager/catalogue.h"
#include "ui/popup/records.h"

namespace cove {
namespace {

/// Nothing for a quest about an attraction that is not built, and for a finished ladder.
std::optional<QuestObject> ListingOf(const QuestItemData& row) {
  const ConstructionType type = row.constructionType;
  // A type without park data skips the built test.
  const bool isAttraction = GameDataManager::GetGameInParkDataFromConstructionType(type) != nullptr;
  if (isAttraction && !GameDataManager::IsGameBuilded(type)) return std::nullopt;

  QuestObject quest;
  quest.ConstructionType = type;
  quest.QuestType = row.questType;
  quest.Title = row.title;
  quest.Description = row.description;
  // Held at 0 or more, because the level is used as a position among the targets.
  quest.Level = std::max(GameDataManager::GetLevelQuest(type, row.questType), 0);
  quest.LstTarget = QuestManager::convertStringToListInts(row.target);
  quest.LstRewardType = QuestManager::convertStringToListBools(row.rewardType);
  quest.LstReward = QuestManager::convertStringToListInts(row.reward);

  const int progress = QuestManager::CalculatorProgressQuest(row);
  // Both conditions are needed. With targets 10, 20 and 30 and a progress of 30, level 2 stays
  // listed because its reward is still unclaimed, and level 3 is finished.
  if (progress >= quest.LstTarget.back() && quest.Level >= RowCount(quest.LstTarget)) return std::nullopt;

  quest.IsCanClaim = QuestManager::IsThroughLevel(quest.Level, progress, quest.LstTarget);
  // Set before the cost, which is summed from this progress.
  quest.CurrentProgress = QuestManager::CalculatorCurrentProgress(quest.Level, progress, quest.LstTarget);
  if (quest.IsCanClaim) {
    quest.AimAt(quest.Level);
  } else {
    quest.CostNextTarget = QuestManager::CalculatorCostNextTarget(quest);
  }
  return quest;
}

std::string StoredEntryOf(const QuestObject& quest) {
  // Both enums are stored by number, so renumbering them would make stored choices match other
  // quests or none.
  return fmt::format("{}+{}", static_cast<int>(quest.ConstructionType), static_cast<int>(quest.QuestType));
}

void CountVisitor(ConstructionType attraction) {
  const int count = GameDataManager::GetVisitorConstruction(attraction) + 1;
  GameDataManager::SetVisitorConstruction(attraction, count);
  RaiseRecord(&GameDataManager::GetVisitorQuestConstruction, &GameDataManager::SetVisitorQuestConstruction, attraction,
              count);
  // Sent last, so that a listener that reads the stored counts finds the new ones.
  SendQuestProgress(attraction, QuestType::VISITOR, count);
}

}  // namespace

void QuestManager::OnFirstRun() {
  SetUpListQuestData();
  InitQuestShowed();
  RegisterEventVisitorGame();
}

void QuestManager::SetUpListQuestData() {
  _lstQuestObj.clear();
  for (const QuestItemData& row : GameDataManager::Instance->questData->lstQuest) {
    if (std::optional<QuestObject> quest = ListingOf(row)) _lstQuestObj.push_back(std::move(*quest));
  }
  // Stable, so quests of equal cost keep the order of the table.
  std::ranges::stable_sort(_lstQuestObj, {}, &QuestObject::CostNextTarget);
}

void QuestManager::InitQuestShowed() {
  // Forgets the x of an earlier claimed card, so the cards of a fresh row stand at their slots.
  Common::posXQuestSpawn = Common::kNoQuestSpawn;
  if (const std::string stored = TheStore().GetString(ConstString::QuestShow); stored.empty()) {
    GetQuestPriority(kShownQuests, 0);
  } else {
    LoadQuestInDatabase(stored);
  }
}

const std::vector<QuestObject>& QuestManager::GetQuestPriority(int amountQuest, int priorityIndex) {
  // Both ends are held within the list: of 4 quests, 3 from position 2 on gives positions 2 and 3,
  // and a start past the end gives an empty choice.
  const int end = std::min(priorityIndex + amountQuest, RowCount(_lstQuestObj));
  lstQuestShowed.assign(_lstQuestObj.begin() + std::min(priorityIndex, end), _lstQuestObj.begin() + end);
  SaveListQuestShowed();
  return lstQuestShowed;
}

void QuestManager::LoadQuestInDatabase(std::string_view stored) {
  lstQuestShowed.clear();
  for (const auto& entry : Split(stored, ':')) {
    // An entry whose quest is not listed now is passed over without a substitute, so fewer than
    // three may be shown. Repeated entries and those after the third accepted one are dropped too.
    const auto quest = std::ranges::find(_lstQuestObj, entry, StoredEntryOf);
    if (quest != _lstQuestObj.end() && !IsShown(*quest) && lstQuestShowed.size() < kShownQuests) {
      lstQuestShowed.push_back(*quest);
    }
  }
}

void QuestManager::SaveListQuestShowed() const {
  std::string text;
  for (const QuestObject& quest : lstQuestShowed) text += (text.empty() ? "" : ":") + StoredEntryOf(quest);
  TheStore().SetString(ConstString::QuestShow, text);
}

bool QuestManager::IsShown(const QuestObject& quest) const {
  return std::ranges::any_of(lstQuestShowed, [&](const QuestObject& shown) { return shown.IsSameQuestAs(quest); });
}

std::optional<QuestObject> QuestManager::CalculatorNextQuest(int index) {
  // Relisting brings in the claimed quest's next level. The old entry must then go before the
  // search, or IsShown would rule that next level out.
  SetUpListQuestData();
  if (index >= 0 && index < RowCount(lstQuestShowed)) lstQuestShowed.erase(lstQuestShowed.begin() + index);

  const QuestObject* next = nullptr;
  for (const QuestObject& quest : _lstQuestObj) {
    // The first quest not shown is the pick, and only a claimable one later in the list can
    // displace it, once. So the cheapest claimable quest wins, or else the cheapest of all.
    if (!IsShown(quest) && (next == nullptr || (quest.IsCanClaim && !next->IsCanClaim))) next = &quest;
  }
  if (next == nullptr) return std::nullopt;

  lstQuestShowed.push_back(*next);
  SaveListQuestShowed();
  return *next;
}

void QuestManager::RegisterEventVisitorGame() {
  // Those not yet built too, so that each is counted from its build on.
  for (const GameInParkData* game : AllAttractions()) {
    const ConstructionType type = game->constructionType;
    // The type is captured by value, since the loop's variable is gone when a message arrives.
    Bus().Listen(MessageName::GuestInQueue(type), this, [type] { CountVisitor(type); }, Takes::NextFrame);
  }
}

}  // namespace cove
