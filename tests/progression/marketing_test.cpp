/*
 * Tests the marketing tab: choosing a campaign, starting it, its countdown and its return from a
 * save. StartTab builds a minimal screen, listens for the car interval and opens the tab, so data
 * and save must be prepared before it. A campaign's state is then visible in four places that have
 * to agree: the game data, the texts, the sliding countdown panel and the intervals sent to the
 * car spawner.
 */
#include "engine/widgets/rect.h"
#include "progression/marketing/marketing_info_popup.h"
#include "state/economy_manager.h"
#include "support/manager_test.h"

namespace cove {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

class Marketing : public ManagerTest {
 protected:
  Marketing() { registry.Add<MarketingInfoPopup>("MarketingInfoPopup"); }

  void StartTab() {
    // The panel starts at x = -200 and slides by 210, so 10 means shown and -200 hidden. "TimeTxt"
    // exists both in the panel and in the tab, and the tests need the parent's name to tell them
    // apart.
    StartScreens(R"lua(
      object "CountDownMarketing" { Rect { position = { -200, 0 } }, parts { "TimeTxt" } },
      object "Tab" {
        MarketingInfoPopup { rangeMoveCountDown = 210 },
        object "MarketingPopupGroup" {
          parts { "InfoCampaignTxt", "PercentVisitorsTxt", "TimeCampaignTxt", "BgFillAmountImg", "TimeTxt", "TickImg",
                  "BuyCampaignBtn", "PriceBuyCampaignTxt", "ActiveAdvertisingCampaignTxt",
                  "BgNewPagerBtn", "BgRadioBtn", "BgTvBtn", "BgSmartphoneBtn" },
          object "LstPositionTick" { parts { "0", "1", "2", "3" } },
        },
      })lua");
    // A test may call StartTab several times, and its counts must not include the previous run.
    intervals.clear();
    Bus().Listen(
        "TimeSpawnCarChange", Owner::None(), [this](float seconds) { intervals.push_back(seconds); }, Takes::Now);
    Wait(0.6);
    Named<MarketingInfoPopup>("Tab").InitTab();
  }
  static float PanelX() { return Named<Rect>("CountDownMarketing").AnchoredPosition().x; }

  std::vector<float> intervals;
};

TEST_F(Marketing, ThePriceFollowsTheIncomeAndOnlyUnlocksTheButton) {
  StartTab();
  Click("BgTvBtn");
  const double price = 3 * EconomyManager::CalculatorIncomeInMinutesAllConstruction();
  EXPECT_EQ(TextOf("PriceBuyCampaignTxt"), EconomyManager::ConvertToFormatCurrency(price));
  EXPECT_EQ(TextOf("PercentVisitorsTxt"), "+100%");
  EXPECT_EQ(Named("TickImg").Parent()->Name(), "2");

  // The button follows the money without a frame in between; one unit short keeps it locked.
  GameDataManager::totalMoney = price - 1;
  EXPECT_FALSE(Named<Button>("BuyCampaignBtn").IsInteractable());
  GameDataManager::totalMoney = price;
  Click("BuyCampaignBtn");
  EXPECT_TRUE(GameDataManager::isMarketingCampaignRunning);
  // The price is a threshold and is not deducted.
  EXPECT_EQ(GameDataManager::totalMoney.Get(), price);

  // Selecting another campaign shows its 2 minutes but leaves the running one alone: id 2 is the
  // TV campaign, counted from zero like the tick positions.
  Click("BgRadioBtn");
  EXPECT_EQ(TextOf("TimeCampaignTxt"), "2");
  EXPECT_EQ(GameDataManager::idMarketingCampaignRunning.Get(), 2);
  EXPECT_FALSE(IsShown("BuyCampaignBtn"));
}

TEST_F(Marketing, CountsDownWholeMinutesAndBringsMoreCarsMeanwhile) {
  // 2.5 minutes are 150 seconds, but the countdown uses the two whole minutes. Its first second is
  // gone at once, which gives 1m 59s, while the bar is measured against the full 150.
  dataChanges = "data.lstMarketingCampaignData.lstMarketingCampaignData[1].timeCampain = 2.5";
  StartTab();
  Named<MarketingInfoPopup>("Tab").BuyCampaign();
  EXPECT_EQ(TextOf("Tab/TimeTxt"), "1m 59s");
  EXPECT_EQ(TextOf("CountDownMarketing/TimeTxt"), "00:01:59");
  EXPECT_FLOAT_EQ(Named<Image>("BgFillAmountImg").Fill(), 119.0F / 150);
  Wait(118);
  EXPECT_TRUE(GameDataManager::isMarketingCampaignRunning);
  EXPECT_EQ(PanelX(), 10);

  Wait(5);
  // The interval drops to 8 seconds during the campaign and goes back to 10 after it.
  EXPECT_THAT(intervals, ElementsAre(FloatEq(8), FloatEq(10)));
  EXPECT_EQ(PanelX(), -200);
  EXPECT_TRUE(IsShown("BuyCampaignBtn"));
  EXPECT_FALSE(IsShown("ActiveAdvertisingCampaignTxt"));
}

TEST_F(Marketing, ACampaignBoughtAsTheLastOneEndsRunsItsFullTime) {
  StartTab();
  auto& tab = Named<MarketingInfoPopup>("Tab");
  tab.BuyCampaign();
  while (GameDataManager::isMarketingCampaignRunning) Frames();
  // No frame passes since the first campaign ended, so whatever its end still has under way must
  // not stop the new one. This one lasts a minute: 59 at the start, 54 after five more seconds.
  tab.BuyCampaign();
  Wait(5.5);
  EXPECT_TRUE(GameDataManager::isMarketingCampaignRunning);
  EXPECT_EQ(TextOf("Tab/TimeTxt"), "0m 54s");
}

TEST_F(Marketing, AStoredCampaignGoesOnByTheWallClock) {
  // The game starts at noon, and the campaign lasts two minutes.
  const std::pair<const char*, const char*> cases[] = {{"2027-01-01T11:59:30+00:00", "1m 29s"},
                                                       {"2099-01-01T12:00:00+00:00", "1m 59s"},
                                                       {"2027-01-01T11:58:00+00:00", ""},
                                                       {"1900-01-01T12:00:00+00:00", ""},
                                                       {"yesterday", ""}};
  for (const auto& [start, left] : cases) {
    SCOPED_TRACE(start);
    // The old engine goes before the save is rewritten, and the clock returns to noon so that the
    // cases do not add up.
    engine.reset();
    device.elapsed = {};
    save.values["IsMarketingCampaignRunning"] = 1;
    save.values["IdMarketingCampaignRunning"] = 1;
    save.values["TimeStartMarketingCampaign"] = start;
    StartTab();
    Wait(0.5);
    // The expected text doubles as the flag for a campaign that is still running.
    const bool runs = *left != '\0';
    EXPECT_EQ(TextOf("Tab/TimeTxt"), left);
    EXPECT_EQ(TextOf("PercentVisitorsTxt"), "+50%");
    EXPECT_EQ(GameDataManager::isMarketingCampaignRunning.Get(), runs);
    EXPECT_EQ(PanelX(), runs ? 10 : -200);
    // A campaign that goes on announces one interval, and one that is over announces two.
    EXPECT_EQ(intervals.size(), runs ? 1 : 2);
  }
}

}  // namespace
}  // namespace cove
