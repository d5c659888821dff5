/*
 * Holds a finger on upgrade buttons and checks how many levels that buys. The tests press, let
 * game time pass and compare the stored level or the number of requests on the bus. The last one
 * calls a button's handler directly, to see whom it turns to.
 */
#include "support/popup_test.h"
#include "ui/buttons/button_upgrade.h"
#include "ui/buttons/island_seller.h"

namespace cove {
namespace {

using enum ConstructionType;

class HoldButtonTest : public PopupTest {
 protected:
  static int WheelLevel() { return GameDataManager::GetLevelTicketPriceGame(WHEEL); }
};

TEST_F(HoldButtonTest, RepeatsEverFasterAndOnceMoreOnRelease) {
  StartWith(1e9);
  Open(WHEEL);
  Press(CenterOf("UpgradeTicketPriceBtn"));
  // The waits add up: nothing at 0.45 seconds, one level by 0.55, two by 1.0 and three by 1.4. The
  // release then buys the fourth.
  for (const auto& [seconds, level] : {std::pair(0.45, 0), {0.1, 1}, {0.45, 2}, {0.4, 3}}) {
    Wait(seconds);
    EXPECT_EQ(WheelLevel(), level);
  }
  Release();
  EXPECT_EQ(WheelLevel(), 4);

  Press(CenterOf("UpgradeTicketPriceBtn"));
  // The second hold buys within the 0.45 seconds in which the first bought nothing.
  Wait(0.45);
  EXPECT_EQ(WheelLevel(), 5);
}

TEST_F(HoldButtonTest, StopsAskingWhenTheMoneyIsSpent) {
  // Exactly the first three levels; the fourth would cost 80.
  StartWith(10 + 20 + 40);
  Open(WHEEL);
  Press(CenterOf("UpgradeTicketPriceBtn"));
  Wait(4);
  Release();
  EXPECT_EQ(Bus().SentCount("WHEEL_UPGRADE_TICKET_PRICE"), 3);
}

TEST_F(HoldButtonTest, RepeatsDuringTheTutorialToo) {
  StartWith(1e9);
  GameDataManager::isTutorialShowed = false;
  Open(WHEEL);
  Press(CenterOf("UpgradeTicketPriceBtn"));
  Wait(1.2);
  Release();
  EXPECT_EQ(WheelLevel(), 3);
}

TEST_F(HoldButtonTest, ClosingEndsTheHoldOnABoothsRow) {
  StartWith(1e9);
  Open(ENTRANCE_TICKETS);
  Press(CenterOf("UpgradeBtn"));
  Wait(0.6);
  // The finger is never lifted, so only the closing can end the hold. A hold that outlived it
  // would raise the level after the second opening.
  PressBack();
  const int level = GameDataManager::GetLevelEntranceTicket(0);
  EXPECT_GT(level, 0);
  Open(ENTRANCE_TICKETS);
  Wait(2);
  EXPECT_EQ(GameDataManager::GetLevelEntranceTicket(0), level);
}

TEST_F(HoldButtonTest, TheIslandButtonCallsTheSeller) {
  // Put on `Canvas` and never handed to the button, which has to find it by itself.
  struct Seller final : Component, IslandSeller {
    void BuyNewIsLand() override { ++sold; }
    int sold = 0;
  };
  StartWith(0);
  const Seller& seller = Named("Canvas").Add<Seller>();
  auto& button = Named<ButtonUpgrade>("BuildingBtn");
  button.constructionType = BUY_NEW_ISLAND;
  button.HandlerEventClickButton();
  EXPECT_EQ(seller.sold, 1);
}

}  // namespace
}  // namespace cove
