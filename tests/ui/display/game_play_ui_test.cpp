/*
 * Drives the main screen: its counters, the buttons that ask for other screens, the back key and
 * the hand that points at the next island. Requests are caught on the bus or judged by the popup
 * that appears or goes. Several tests set fields of `GameDataManager` or `GamePlayUI::Instance`
 * directly, and the screen has to follow.
 */
#include "ui/display/game_play_ui.h"

#include "engine/widgets/rect.h"
#include "state/const_string.h"
#include "support/popup_test.h"

namespace cove {
namespace {

using enum ConstructionType;
using GamePlayUiTest = PopupTest;

TEST_F(GamePlayUiTest, TheMoneyCounterFitsItsText) {
  StartWith(1234.5);
  EXPECT_EQ(TextOf("TotalMoneyTxt"), "<sprite=0>1.23k");
  EXPECT_EQ(Named<Rect>("TotalMoneyBtn").Size(), Vec2(Named<Text>("TotalMoneyTxt").PreferredSize(999).x + 36, 52));
}

TEST_F(GamePlayUiTest, EachButtonAsksForItsScreen) {
  StartWith(0);
  std::vector<ConstructionType> asked;
  const auto keep = [&](ConstructionType type) { asked.push_back(type); };
  Bus().Listen(ConstString::OpenPopupConstruction, Owner::None(), keep, Takes::Now);

  // While raised above `ConstructionManager`, the gem button must ask for nothing. That makes
  // eight taps in this test but only seven requests, with `SHOP` once among them.
  GamePlayUI::Instance->SetIndexTotalGem();
  EXPECT_GT(Named("TotalGemBtn").SiblingIndex(), Named("ConstructionManager").SiblingIndex());
  Tap("TotalGemBtn");
  GamePlayUI::Instance->SetIndexDefaultTotalGem();
  for (const auto* name : {"TotalMoney", "TotalGem", "Epic", "Marketing", "Quest", "BuildNewGame", "Setting"}) {
    Tap(std::string(name) + "Btn");
  }
  EXPECT_THAT(asked, testing::ElementsAre(STATS, SHOP, EPIC, MARKETING, QUEST, MANAGERMENT, SETTING));
}

TEST_F(GamePlayUiTest, TheBackKeyClosesTheLatestPopupUnlessItIsHeldBack) {
  StartWith(0);
  for (const ConstructionType type : {WHEEL, CAR_PARK, RESTROOM}) Open(type);
  // Two separate locks, each tried with one press of the back key. Neither press may close
  // anything, nor be made up for later.
  GamePlayUI::Instance->isBackKeyEnabled = false;
  PressBack();
  GamePlayUI::Instance->isBackKeyEnabled = true;
  Common::IsUseMachine = true;
  PressBack();
  Common::IsUseMachine = false;
  EXPECT_TRUE(IsShown("RestroomInfoPopup/PopupGroup"));

  PressBack();
  EXPECT_FALSE(IsShown("RestroomInfoPopup/PopupGroup"));
  EXPECT_TRUE(IsShown("ParkingInfoPopup/PopupGroup"));
  PressBack();
  EXPECT_FALSE(IsShown("ParkingInfoPopup/PopupGroup"));
  EXPECT_TRUE(IsShown("GameInParkInfoPopup/PopupGroup"));
  PressBack();
  // One press more than there are popups; it must do no harm.
  PressBack();
  EXPECT_FALSE(IsShown("GameInParkInfoPopup/PopupGroup"));
  EXPECT_TRUE(Common::LstBtnClose.empty());
}

TEST_F(GamePlayUiTest, OneCatchInFiveGivesASecondGold) {
  StartWith(0);
  for (int catches = 0; catches < 1000; ++catches) Bus().Send(ConstString::GoCatchChickenEvent);
  // 1000 catches give 1000 gold and about 200 more. The spread is the root of 1000 * 0.2 * 0.8,
  // about 12.6, so 40 allows for a little over three times that.
  EXPECT_NEAR(GameDataManager::totalGold, 1200, 40);
  EXPECT_EQ(TextOf("TotalGemTxt"), std::to_string(GameDataManager::totalGold.Get()));
}

TEST_F(GamePlayUiTest, TheHandPointsAtAnAffordableIslandUntilItsButtonIsTapped) {
  save.values["IsSkipTut"] = 1;
  StartWith(0);
  // The second island costs 8000: the exact price is enough, one less hides the hand, and more
  // brings it back.
  for (const auto& [money, isShown] : {std::pair(8000, true), {7999, false}, {9000, true}}) {
    GameDataManager::totalMoney = money;
    EXPECT_EQ(IsShown("HandSkipTut"), isShown) << money;
  }
  Tap("OpenIslandBtn");
  // Enough for the island and a fresh change of money, which would have brought the hand back
  // before the tap.
  GameDataManager::totalMoney = 9999;
  EXPECT_FALSE(IsShown("HandSkipTut"));
  EXPECT_EQ(Bus().SentCount(ConstString::OpenIslandManager), 1);
}

TEST_F(GamePlayUiTest, TheHandStaysAwayWhenThereIsNoFurtherIsland) {
  save.values["IsSkipTut"] = 1;
  // Leaves only the island that the player already has, so no amount of money can make the hand
  // appear.
  dataChanges += "data.islandData.lstIslandData = { island(0, 0, { coaster }) }";
  StartWith(1e9);
  EXPECT_FALSE(IsShown("HandSkipTut"));
}

}  // namespace
}  // namespace cove
