#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "progression/quests/quest_object.h"

namespace cove {

struct GameInParkData;
struct QuestItemData;

/// Lists the quests that the player can pursue, the cheapest first, and picks those that the cards show. It also counts
/// the attractions' visitors.
class QuestManager final : public Component {
 public:
  static inline Handle<QuestManager> Instance;
  static constexpr int kShownQuests = 3;

  /// Lists the quests afresh, from the table and the stored records.
  void SetUpListQuestData();
  const std::vector<QuestObject>& Listed() const { return _lstQuestObj; }

  /// Shows the stored choice of the listed quests, or the first ones when there is none.
  void InitQuestShowed();
  /// Shows and stores so many listed quests, from that position on.
  const std::vector<QuestObject>& GetQuestPriority(int amountQuest, int priorityIndex);
  /// Shows those quests of a text such as "4+0:0+7" that are listed.
  void LoadQuestInDatabase(std::string_view stored);
  void SaveListQuestShowed() const;
  /// Drops the shown quest at `index`, which has been claimed, and appends the one that takes its place, if any.
  std::optional<QuestObject> CalculatorNextQuest(int index);

  // The measures of a quest (quest_measures.cpp).
  static std::vector<int> convertStringToListInts(std::string_view text);
  /// True for each 1.
  static std::vector<bool> convertStringToListBools(std::string_view text);
  static int CalculatorProgressQuest(const QuestItemData& quest);
  /// Whether that level's reward can be claimed.
  static bool IsThroughLevel(int levelQuest, int progress, const std::vector<int>& lstTarget);
  /// The progress, held back at the target of a claimable level.
  static int CalculatorCurrentProgress(int levelQuest, int progress, const std::vector<int>& lstTarget);
  /// Aims the quest at the first target that it has not reached, and gives what reaching it will cost.
  static double CalculatorCostNextTarget(QuestObject& quest);

  /// In the order in which their cards were made.
  std::vector<QuestObject> lstQuestShowed;

 private:
  void OnCreate() override { Instance = this; }
  void OnFirstRun() override;

  void RegisterEventVisitorGame();
  bool IsShown(const QuestObject& quest) const;

  static double CalculatorCostTargetGameInPark(const QuestObject& quest, const GameInParkData& game);
  static double CalculatorCostTargetCarPark(const QuestObject& quest);
  static double CalculatorCostTargetTicket(const QuestObject& quest);
  static double CalculatorCostTargetViewAds(const QuestObject& quest);

  std::vector<QuestObject> _lstQuestObj;
};

}  // namespace cove
