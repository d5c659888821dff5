/*
 * Starts parks from short quest lists and stored records, then checks how far each quest has come,
 * which ones are shown and what takes the place of a finished one. The choice is stored under
 * QuestShow as entries joined by colons, each a construction's number, a plus and a kind's number;
 * 4+0 is the roller coaster's LEVEL quest. Tests fill the save before StartWithQuests, since the
 * quests are made during that start.
 */
#include <limits>

#include "engine/machine/store.h"
#include "progression/quests/quest_test.h"
#include "state/game_data_manager.h"
#include "state/messages.h"

namespace cove {
namespace {

using enum ConstructionType;
using QuestManagerTest = QuestTest;

std::string Shown() { return TheStore().GetString("QuestShow"); }

TEST_F(QuestManagerTest, MeasuresEachKindFromItsRecordAndPricesTheWayToItsTarget) {
  // Records count from 0 and progress does not: ticket record 1 is level 2, queue record 1 is 5
  // places. LevelTicketQuest2 belongs to a third booth, and as the record counts two booths, its 7
  // does not make the highest level.
  save.values.insert({{"LevelQuestTicketPriceROLLER_COASTER", 1},
                      {"LevelQueueQuestROLLER_COASTER", 1},
                      {"VisitorQuestROLLER_COASTER", 6},
                      {"CurrentAmountEntranceTicketQuest", 2},
                      {"LevelTicketQuest1", 1},
                      {"LevelTicketQuest2", 7},
                      {"AmountUserViewAdsINVESTOR", 2}});
  constexpr double kLast = std::numeric_limits<double>::max();
  // The cost adds the steps still missing up to the first target, so the ticket's way from level 2
  // to 4 costs 40 + 80. Visitors have no price, which the largest double stands for.
  const std::tuple<const char*, int, double> cases[] = {
      {"'ROLLER_COASTER', 'LEVEL', '4 9'", 2, 40 + 80},
      {"'ROLLER_COASTER', 'SEATS', '3 3'", 1, 100 + 400},
      {"'ROLLER_COASTER', 'QUEUES', '7 7'", 5, 40 + 80},
      {"'ROLLER_COASTER', 'VISITOR', '10 20'", 7, kLast},
      {"'ROLLER_COASTER', 'BREAK_EGG', '1 2'", 0, 0},
      {"'CAR_PARK', 'LEVEL_CAR_PARK', '3 4'", 1, 50 + 200},
      {"'CAR_PARK', 'VISITOR', '3 4'", 1, kLast},
      {"'ENTRANCE_TICKETS', 'BUILD_NEW_TICKET', '3 3'", 2, 500},
      {"'ENTRANCE_TICKETS', 'LEVEL_HIGHEST_TICKET', '4 5'", 2, 18 + 27},
      {"'VIEW_ADS', 'VIEW_ADS_INVEST', '3 4'", 2, 500},
  };
  for (const auto& [row, progress, cost] : cases) {
    StartWithQuests(fmt::format("quest({})", row));
    const QuestObject& quest = Quests().Listed().at(0);
    EXPECT_EQ(quest.CurrentProgress, progress) << row;
    EXPECT_EQ(quest.CostNextTarget, cost) << row;
    EXPECT_FALSE(quest.IsCanClaim) << row;
  }
}

TEST_F(QuestManagerTest, ShowsClaimableQuestsFirstAndLeavesOutTheUnbuiltAndTheFinished) {
  save.values.insert({{"LevelQuestTicketPriceROLLER_COASTER", 8},
                      {"QuestDataROLLER_COASTERLEVEL", 1},
                      {"QuestDataROLLER_COASTERQUEUES", 2}});
  StartWithQuests(R"(
    quest("ROLLER_COASTER", "VISITOR", "5 9"), quest("ROLLER_COASTER", "SEATS", "2 3"), quest("WHEEL", "LEVEL", "1 2"),
    quest("ROLLER_COASTER", "QUEUES", "3 4"), quest("CAR_PARK", "LEVEL_CAR_PARK", "2 3"),
    quest("ROLLER_COASTER", "LEVEL", "3 6"))");

  EXPECT_EQ(Quests().Listed().size(), 4U);
  // The claimable LEVEL quest leads, then the car park at 50 and the seats at 100; the visitor
  // quest, with the largest cost, finds no place among the three. The wheel is not built and both
  // QUEUES targets are done.
  EXPECT_EQ(Shown(), "4+0:0+7:4+1");
  const QuestObject& claimable = Quests().lstQuestShowed.at(0);
  EXPECT_TRUE(claimable.IsCanClaim && claimable.IsRewardMoney);
  // The record of 8 means level 9, but progress stops at the second target, 6.
  EXPECT_EQ(claimable.CurrentProgress, 6);
  EXPECT_EQ(claimable.RewardValue, 5);
}

TEST_F(QuestManagerTest, RestoresWhatItCanOfTheStoredChoice) {
  // The wheel's 5+0 is dropped because the wheel is not built, and so are the unreadable entries
  // and the second 0+7.
  save.values["QuestShow"] = "0+7:5+0:junk::0+7:4+0";
  StartWithQuests(R"(
    quest("ROLLER_COASTER", "LEVEL", "3 6"), quest("WHEEL", "LEVEL", "3 6"),
    quest("CAR_PARK", "LEVEL_CAR_PARK", "2 3"))");
  Quests().SaveListQuestShowed();
  EXPECT_EQ(Shown(), "0+7:4+0");
}

TEST_F(QuestManagerTest, ReplacesWithAClaimableQuestBeforeAFreeOneAndWithNothingWhenAllAreShown) {
  save.values["QuestShow"] = "4+0";
  StartWithQuests(R"(
    quest("CAR_PARK", "BREAK_EGG", "1 2"), quest("ROLLER_COASTER", "LEVEL", "1 1"),
    quest("ROLLER_COASTER", "SEATS", "1 1"))");
  // Level 2 marks both targets as done, which frees place 0. BREAK_EGG costs nothing and stands
  // first in the list, yet SEATS wins with its target of 1 already met.
  GameDataManager::SetLevelQuest(ROLLER_COASTER, QuestType::LEVEL, 2);
  ASSERT_TRUE(Quests().CalculatorNextQuest(0));
  EXPECT_EQ(Shown(), "4+1");

  Quests().LoadQuestInDatabase("4+1:0+8");
  GameDataManager::SetLevelQuest(ROLLER_COASTER, QuestType::SEATS, 2);
  // The one unfinished quest is on show already, so the list shrinks; the stored text keeps its
  // earlier value.
  EXPECT_FALSE(Quests().CalculatorNextQuest(0));
  EXPECT_EQ(Quests().lstQuestShowed.size(), 1U);
  EXPECT_EQ(Shown(), "4+1");
}

TEST_F(QuestManagerTest, CountsTheVisitorsOfAnAttractionBuiltAfterTheStart) {
  save.values["VisitorQuestBALLOON"] = 2;
  StartWithQuests("");
  std::vector<int> counts;
  Bus().Listen("BALLOONVISITOR", Owner::None(), [&](int count) { counts.push_back(count); }, Takes::Now);
  GameDataManager::SetStateBuildNewGame(BALLOON);

  // The count starts at 0 for the new attraction, and the stored record of 2 moves only once the
  // third guest passes it.
  for (const int record : {2, 2, 3}) {
    Bus().Send(MessageName::GuestInQueue(BALLOON));
    EXPECT_EQ(GameDataManager::GetVisitorQuestConstruction(BALLOON), record);
  }
  EXPECT_THAT(counts, testing::ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace cove
