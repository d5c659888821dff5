/*
 * Tests the offer that pays for the time the player was away, either at the start of the park or
 * after a pause. Leave moves the device's clock while the engine is paused, and MinutesPaid turns
 * the change in money back into minutes, so expectations read as time away. Several absences can
 * add up behind another open offer, and none may be paid twice or lost.
 */
#include "progression/boosters/booster_test.h"
#include "support/shipped_files.h"

namespace cove {
namespace {

class OfflineOffer : public BoosterTest {
 protected:
  OfflineOffer() { AddShippedFiles(files, {"locale/English/units."}); }

  /// Starts an hour after the last exit.
  void StartOffer() {
    save.values["TimeExitApp"] = std::string("2027-01-01T11:00:00+00:00");
    StartWith("AdsIncreaseRewardOfflineOrigin { waitTime = 3 }, AdsInvestor { adsType = 'INVESTOR', timeDelay = 1 }");
    Wait(0.3);
  }
  void Leave(double minutes) {
    engine->SetPaused(true);
    device.elapsed += std::chrono::duration<double>(minutes * 60);
    engine->SetPaused(false);
    // A second resume without a pause between must not credit the same absence again.
    engine->SetPaused(false);
  }
  /// What `act` pays, in minutes of offline income.
  static double MinutesPaid(const Callback& act) {
    const double before = Money();
    act();
    // Time away earns 0.4 of the normal income, so that factor is divided out too.
    return (Money() - before) / (0.4 * EconomyManager::CalculatorIncomeInMinutesAllConstruction());
  }
};

TEST_F(OfflineOffer, PaysOnceOnDecliningAndDoubleOnAcceptingEitherPanel) {
  for (const bool online : {true, false}) {
    device.isOnline = online;
    // Puts the clock back, so the second round also begins exactly one hour after the saved exit.
    device.elapsed = {};
    StartOffer();
    EXPECT_EQ(OpenPanel(), online ? "OfflineDialog" : "OfflineWithoutAdsDialog");
    EXPECT_THAT(Shown("RewardTxt"), testing::StartsWith(online ? "X2 <sprite=0> " : "<sprite=0> "));
    const int views = Views(AdsType::REWARD_OFFLINE);
    // 60 minutes away, doubled for accepting; the 10 minutes below are declined and paid once.
    EXPECT_NEAR(MinutesPaid(Accept), 120, 0.1);
    Leave(10);
    EXPECT_NEAR(MinutesPaid(Decline), 10, 0.1);
    EXPECT_EQ(Views(AdsType::REWARD_OFFLINE), views + 1);
  }
}

TEST_F(OfflineOffer, AShortAbsenceIsCreditedOnceAndNoneWhileTheOfferIsOpen) {
  StartOffer();
  // While the offer is open an absence pays nothing and leaves the stored exit time as it was.
  EXPECT_EQ(MinutesPaid([this] { Leave(2); }), 0);
  EXPECT_EQ(GameDataManager::timeExitApp.Get(), "2027-01-01T11:00:00+00:00");
  Decline();
  // Two minutes are too short for a panel and are paid straight away.
  EXPECT_NEAR(MinutesPaid([this] { Leave(2); }), 2, 0.1);
  EXPECT_EQ(OpenPanel(), "");
}

TEST_F(OfflineOffer, WaitsBehindAnotherOfferAndLosesNothing) {
  StartOffer();
  Decline();
  Wait(1);
  OpenOffer(kInvestor);
  // Both absences fall behind the investor's panel. They must wait for his answer and then show up
  // as one offer of 30 + 1 = 31 minutes.
  Leave(30);
  Leave(1);
  Common::IsTutorialShowing = true;
  Frames(2);
  ASSERT_EQ(OpenPanel(), "InvestMoneyDialog");
  Accept();
  // The acceptance went to the investor's offer, not to the one waiting behind it.
  EXPECT_EQ(Views(AdsType::INVESTOR), 1);

  Frames(2);
  ASSERT_EQ(OpenPanel(), "OfflineDialog");
  EXPECT_NEAR(MinutesPaid(Decline), 31, 0.1);
  Wait(1);
  EXPECT_TRUE(IsOffered(kInvestor));
}

TEST_F(OfflineOffer, NoneFollowsANewIslandOrASkippedTutorial) {
  for (bool* flag : {&Common::IsResetIsland, &Common::IsSkipTut}) {
    StartWith("AdsIncreaseRewardOfflineOrigin {}");
    *flag = true;
    Wait(1);
    EXPECT_EQ(OpenPanel(), "");
    // The test must clear this flag itself, while the skip flag is used up by the component, as
    // the last check shows.
    Common::IsResetIsland = false;
  }
  Leave(10);
  EXPECT_EQ(OpenPanel(), "OfflineDialog") << "a skip counts once";
}

TEST_F(OfflineOffer, ThePlainPanelFollowsTheFifthWaitForAVideo) {
  StartOffer();
  for (int offer = 1; offer <= 4; ++offer) {
    Wait(1.1);
    ASSERT_EQ(OpenPanel(), "OfflineDialog") << offer;
    Decline();
    Wait(1.1);
    // Five minutes are enough for a new offer. Four in a row show the panel with a video, and the
    // one opened by the last of these absences shows the plain panel.
    Leave(5);
  }
  EXPECT_EQ(OpenPanel(), "OfflineWithoutAdsDialog");
}

}  // namespace
}  // namespace cove
