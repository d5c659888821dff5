/*
 * Tests the quest cards on the home screen and the rows of the daily list: their texts, claiming,
 * payment and the way they close up or get replaced. Quests are written as short Lua rows with two
 * target levels, and StartWithCards waits until their cards are in place. Progress arrives through
 * SendQuestProgress or the game data, and claims go through the real button or straight to the
 * card. A card is found by its slot, which stays the same while its position in the row may
 * change.
 */
#include <limits>

#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "progression/quests/quest_daily_info_popup.h"
#include "progression/quests/quest_home_ui.h"
#include "progression/quests/quest_info_popup.h"
#include "progression/quests/quest_test.h"
#include "state/game_data_manager.h"
#include "ui/popup/records.h"

namespace cove {
namespace {

using enum ConstructionType;
using testing::ElementsAre;
using testing::Pair;

class QuestCardsTest : public QuestTest {
 protected:
  void StartWithCards(std::string_view rows) {
    StartWithQuests(rows);
    Wait(1.5);
  }

  // A card with this slot must exist, as the search result is dereferenced unchecked.
  static QuestHomeUI& Card(int slot) {
    const auto cards = FindAllByType<QuestHomeUI>();
    return **std::ranges::find(cards, slot, &QuestHomeUI::index);
  }
  static Button& ClaimButton(const QuestCard& card) { return Part<Button>(card.GetObject(), "ClaimBtn"); }
  static std::string TextOf(const QuestCard& card, std::string_view part) {
    return Part<Text>(card.GetObject(), part).GetText();
  }
  /// Each card's slot and x, the oldest first.
  static std::vector<std::pair<int, float>> Row() {
    std::vector<std::pair<int, float>> row;
    // The children are in order of age, not of x, so a replacement comes last even when it stands
    // in the middle.
    for (const Object* card : Named("ListQuestHome").Children()) {
      row.emplace_back(card->Get<QuestHomeUI>()->index, card->Get<Rect>()->AnchoredPosition().x);
    }
    return row;
  }
  void Claim(int slot) {
    Tap(ScreenCenterOf(ClaimButton(Card(slot)).GetObject()));
    // Lets the move finish, because a further claim is ignored while one is under way.
    Wait(0.7);
  }
};

/// Three quests whose two levels can both be claimed at once.
constexpr std::string_view kThreeReached = R"(
  quest("ROLLER_COASTER", "LEVEL", "1 1"), quest("ROLLER_COASTER", "SEATS", "1 1"),
    quest("CAR_PARK", "VISITOR", "1 1"))";

TEST_F(QuestCardsTest, ShowEachKindsProgressInItsOwnUnit) {
  // Levels count from zero, so 2 is shown as 3/7, while watched ads are shown as they are, 2/7. A
  // payload of 50 stops at 7/7 and is the one case that can be claimed.
  const std::tuple<ConstructionType, QuestType, int, const char*, const char*> cases[] = {
      {ROLLER_COASTER, QuestType::LEVEL, 2, "Goal 7", "3/7"},
      {ROLLER_COASTER, QuestType::LEVEL, 50, "Goal 7", "7/7"},
      {ROLLER_COASTER, QuestType::QUEUES, 2, "Goal 7", "6/7"},
      {VIEW_ADS, QuestType::VIEW_ADS_INVEST, 2, "Goal", "2/7"},
  };
  for (const auto& [type, kind, payload, description, progress] : cases) {
    // Otherwise the quest shown in the previous case would be read back from the save.
    save.values.erase("QuestShow");
    StartWithCards(fmt::format("quest('{}', '{}', '7 7')", NameOf(type), NameOf(kind)));
    SendQuestProgress(type, kind, payload);
    Wait(0.3);
    EXPECT_EQ(TextOf(Card(0), "ContentTxt"), description);
    EXPECT_EQ(TextOf(Card(0), "ProgressTxt"), progress);
    EXPECT_EQ(ClaimButton(Card(0)).IsInteractable(), payload == 50) << progress;
  }
}

TEST_F(QuestCardsTest, CountSeatsAndShowNoBarForABuilding) {
  StartWithCards(R"(quest("ROLLER_COASTER", "BUILD_NEW_GAME", "1 2"), quest("ROLLER_COASTER", "SEATS", "3 3"))");
  EXPECT_EQ(TextOf(Card(0), "ContentTxt"), "Goal");
  EXPECT_FALSE(Part(Card(0).GetObject(), "QuestStatus").IsActive());
  // A step of seats is worth 4, so a target of 3 becomes 12 and the first step already counts as
  // 4.
  EXPECT_EQ(TextOf(Card(1), "ContentTxt"), "Goal 12");
  EXPECT_EQ(TextOf(Card(1), "ProgressTxt"), "4/12");
}

TEST_F(QuestCardsTest, PayDoubleOnceAndOneAtATime) {
  StartWithCards(kThreeReached);
  GameDataManager::totalMoney = 0;
  EXPECT_EQ(TextOf(Card(1), "RewardTxt"), "200");
  // Called on the cards directly, past the button. The second claim of slot 1 and the one of slot
  // 0 arrive during the first and pay nothing, so the total is 200 and not more.
  for (const int slot : {1, 1, 0}) Card(slot).ClaimReward();
  Wait(0.7);
  EXPECT_EQ(GameDataManager::totalMoney, 200);
  // Cards stand 240 apart. The replacement takes over slot 1 and its place at x = 0, but is now
  // the youngest.
  EXPECT_THAT(Row(), ElementsAre(Pair(0, -240), Pair(2, 240), Pair(1, 0)));

  // The second level of this quest pays gold, and claiming it brings the stored quest level to 2.
  Claim(1);
  EXPECT_EQ(GameDataManager::totalGold, 10);
  EXPECT_EQ(GameDataManager::GetLevelQuest(ROLLER_COASTER, QuestType::SEATS), 2);
}

TEST_F(QuestCardsTest, DoubleAHugeRewardWithoutOverflow) {
  // Twice 2000000000 is beyond the range of an int. Money keeps the 4e9 exactly, and gold, which
  // is an int, stops at its maximum.
  StartWithCards(R"(with(quest("ROLLER_COASTER", "LEVEL", "1 1"), { reward = "2000000000 2000000000" }))");
  GameDataManager::totalMoney = 0;
  EXPECT_EQ(TextOf(Card(0), "RewardTxt"), "4000000000");
  Claim(0);
  Claim(0);
  EXPECT_EQ(GameDataManager::totalMoney, 4e9);
  EXPECT_EQ(GameDataManager::totalGold, std::numeric_limits<int>::max());
}

TEST_F(QuestCardsTest, CloseRanksWhenNothingReplacesACard) {
  for (const int gone : {0, 1, 2}) {
    engine.reset();
    // The save is replaced to forget earlier claims; the tutorial flag must be set or no cards
    // appear.
    save.values = {{"IsTutoriaShowed", 1}};
    StartWithCards(kThreeReached);
    // The two slots that remain, in order: without 0 they are 1 and 2, without 1 they are 0 and 2,
    // without 2 they are 0 and 1.
    const int left = gone == 0 ? 1 : 0;
    const int right = gone == 2 ? 1 : 2;
    // Two claims use up both levels of the quest, so no card follows. The remaining two keep their
    // distance of 240 around the centre, at -120 and 120, and a last one stands at 0.
    for (const int slot : {gone, gone}) Claim(slot);
    EXPECT_THAT(Row(), ElementsAre(Pair(left, -120), Pair(right, 120)));
    for (const int slot : {left, left}) Claim(slot);
    EXPECT_THAT(Row(), ElementsAre(Pair(right, 0)));
    for (const int slot : {right, right}) Claim(slot);
    EXPECT_THAT(Row(), ElementsAre());
  }
}

TEST_F(QuestCardsTest, AppearWhenTheTutorialEndsWithTheProgressMadeDuringIt) {
  // Also removes the tutorial flag that the fixture's save holds, and so the row stays empty at
  // first.
  save.values.clear();
  StartWithCards(R"(quest("ROLLER_COASTER", "LEVEL", "5 15"))");
  EXPECT_THAT(Row(), ElementsAre());

  // The level rises while no card exists to hear of it. The card built afterwards has to read it
  // from the game data, capped at 5/5.
  GameDataManager::SetLevelQuestTicketPriceConstruction(ROLLER_COASTER, 9);
  Named<QuestInfoPopup>("QuestInfoPopup").InitQuestItemUi();
  Wait(0.5);
  EXPECT_EQ(TextOf(Card(0), "ProgressTxt"), "5/5");
  EXPECT_TRUE(ClaimButton(Card(0)).IsInteractable());
}

TEST_F(QuestCardsTest, DailyRowsLightTheBadgeButPayNothing) {
  StartWithCards(R"(quest("ROLLER_COASTER", "LEVEL", "3 6"))");
  const auto& badge = Named<Image>("NotificationNewQuestSuccess");
  EXPECT_FALSE(badge.IsEnabled());
  // Level 2 counts as the third, which reaches the target of 3.
  SendQuestProgress(ROLLER_COASTER, QuestType::LEVEL, 2);
  Wait(1);
  EXPECT_TRUE(badge.IsEnabled());

  GameDataManager::totalMoney = 0;
  OpenPopupOf(QUEST_DAILY);
  // The button is usable, so the unchanged money and quest level below are not due to a tap that
  // had no effect on a locked one.
  ASSERT_TRUE(Named<Button>("ListQuest/ClaimBtn").IsInteractable());
  Tap("ListQuest/ClaimBtn");
  EXPECT_EQ(GameDataManager::totalMoney, 0);
  EXPECT_EQ(GameDataManager::GetLevelQuest(ROLLER_COASTER, QuestType::LEVEL), 0);
}

TEST_F(QuestCardsTest, AListClosesTheGapOfARowAndAppendsItsReplacement) {
  StartWithCards(kThreeReached);
  auto& popup = Named<QuestDailyInfoPopup>("QuestDailyInfoPopup");
  OpenPopupOf(QUEST_DAILY);
  // Removes the first row: the other two move up and a new one joins at the bottom. The flag is
  // set for as long as the rows move.
  popup.ReorganizeListQuest(0);
  EXPECT_TRUE(popup.isQuestClaimMoving);
  Wait(0.7);

  std::vector<std::pair<int, float>> rows;
  for (const Object* row : Named("ListQuest").Children()) {
    rows.emplace_back(row->Get<QuestItemUI>()->index, row->Get<Rect>()->AnchoredPosition().y);
    // The animation component is taken off again when its row has arrived.
    EXPECT_EQ(row->Get<QuestItemAnim>(), nullptr);
  }
  // Rows are 190 apart and numbered from the top after the move, whereas the home cards keep their
  // slots.
  EXPECT_THAT(rows, ElementsAre(Pair(0, 145), Pair(1, -45), Pair(2, -235)));
  EXPECT_FALSE(popup.isQuestClaimMoving);
}

}  // namespace
}  // namespace cove
