/*
 * Tests the older set of boosters, which differ from the newer ones in places: opening one does
 * not pause the rest, and the ship brings the camera every time. StartAllDue puts them all on one
 * object and runs past their waits; messages about the queue or the booth's line then bring up
 * those that need a crowd. Their slides also rest elsewhere, so positions are checked with signs
 * of their own. The later tests cover boosts that run for a time, a restart in the middle of one,
 * and the two investors.
 */
#include "presentation/camera_handler.h"
#include "progression/boosters/booster_test.h"

namespace cove {
namespace {

constexpr std::string_view kSpeed = "NotificationX2SpeedBtn";
constexpr std::string_view kRevenue = "VideoRewardX2RevenueBtn";

class OlderBoosters : public BoosterTest {
 protected:
  /// Each with a wait of 10 seconds, which is over on return.
  void StartAllDue(std::string_view investor = "AdsInvestorOrigin { timeDelay = 10, rangeMove = 100 }") {
    // The investor is a parameter because there are two kinds of him; the other four stay the
    // same.
    StartWith(std::string(investor) + R"(,
      AdsCallShipOrigin { timeDelayCalculatorShipAds = 10, rangeMove = 100 },
      AdsFreeCheckinOrigin { timeDelay = 10, rangeMove = 100, rangeMoveCountDown = 200 },
      AdsIncreaseSpeedGameOrigin { timeDelayCalculatorIncreaseSpeedGameAds = 10, rangeMoveCountDown = 200 },
      AdsIncreaseRevenueOrigin { timeDelayCalculatorIncreaseRevenueAds = 10 })");
    Wait(11.2);
  }
};

TEST_F(OlderBoosters, NoneIsOfferedWithoutAVideo) {
  adverts.hasVideo = false;
  StartAllDue();
  // Every other condition is met: the waits are over, a queue of 1 suits the ship, one of 4 the
  // speed boost, and a line of 10 the check-in. Only the video is missing.
  QueueGrowsTo(1);
  QueueGrowsTo(4);
  SetBoothLine(10);
  for (const std::string_view button : {kShip, kCheckIn, kSpeed, kRevenue, kInvestor}) {
    EXPECT_FALSE(IsOffered(button)) << button;
  }
}

TEST_F(OlderBoosters, TheShipLeavesPastItsRestAndAlwaysBringsTheCamera) {
  // Two glides are already on record, after which the newer ship would leave the camera alone.
  save.values["CurrentCameraMoveToShip"] = 2;
  StartAllDue();
  QueueGrowsTo(1);
  Wait(5.6);
  // Half of the 10 seconds is over. The button has gone to +100, beyond its rest at 0, and must
  // still find its way back to -100.
  EXPECT_EQ(PlaceOf(kShip).x, 100);
  Wait(10);
  QueueGrowsTo(1);
  Wait(kSlide);
  EXPECT_EQ(PlaceOf(kShip).x, -100);
  OpenOffer(kShip);
  EXPECT_TRUE(IsOffered(kInvestor)) << "it pauses nobody";
  Accept();
  EXPECT_EQ(Bus().SentCount(ConstString::CallShip), 1);
  EXPECT_TRUE(CameraHandler::instance->isCameraFollowObject);
}

TEST_F(OlderBoosters, TimedBoostsRunOutAndAreOfferedAgain) {
  const struct {
    std::string_view button, panel, firstTime;
    // A reference, so the checks below read the live boost and not its value when the table was
    // built.
    Reactive<bool>& boost;
    int seconds;
    Callback crowd;
  } cases[] = {
      {kCheckIn, "CountDownFreeCheckIn", "00:29", Common::IsBoostFreeCheckIn, 30, [] { SetBoothLine(6); }},
      {kSpeed, "CountDownIncreaseSpeed", "00:59", Common::IsBoostSpeedGameInPark, 60, [] { QueueGrowsTo(4); }},
  };
  for (const auto& timed : cases) {
    SCOPED_TRACE(timed.button);
    StartAllDue();
    timed.crowd();
    OpenOffer(timed.button);
    // Declining starts no boost but does start the wait anew, hence the 10.1 seconds before the
    // second offer.
    Decline();
    Wait(10.1);
    timed.crowd();
    OpenOffer(timed.button);
    Accept();
    EXPECT_EQ(Countdown(timed.panel), timed.firstTime);
    // The boost has 1.5 seconds left here. The next wait of 12 goes 10.5 past its end, enough for
    // the button's own wait of 10.
    Wait(timed.seconds - 1.5);
    EXPECT_TRUE(timed.boost.Get());
    Wait(12);
    EXPECT_FALSE(timed.boost.Get());
    EXPECT_EQ(PlaceOf(timed.panel).x, -200);
    timed.crowd();
    EXPECT_TRUE(IsOffered(timed.button));
  }
}

TEST_F(OlderBoosters, StartViewAdsWithdrawsAButtonUntilTheOfferIsOver) {
  StartAllDue();
  QueueGrowsTo(1);
  // The message names another booster's advert, so the ship's button is withdrawn for an offer
  // that is not its own.
  ConstString::AdsType = AdsType::INVESTOR;
  Bus().Send(ConstString::StartViewAds);
  QueueGrowsTo(1);
  EXPECT_FALSE(IsOffered(kShip));
  Bus().Send(ConstString::FinishViewAds);
  Frames();
  QueueGrowsTo(1);
  // It returns within the 0.6 seconds of this check, so the interruption did not cost it a new
  // wait.
  EXPECT_TRUE(IsOffered(kShip));
}

TEST_F(OlderBoosters, TheRevenueBoostGoesOnThroughARestartLessTheTimeAway) {
  StartAllDue();
  OpenOffer(kRevenue);
  EXPECT_EQ(PlaceOf(kRevenue).y, 100);
  Accept();
  // The countdown is shown on the button itself, which therefore stays in view and can still be
  // tapped.
  EXPECT_EQ(Countdown(kRevenue), "00:01:59");
  OpenOffer(kRevenue);
  EXPECT_EQ(OpenPanel(), "") << "a tap is ignored while it runs";

  // Pausing marks the moment of leaving; a minute then passes on the device's clock before the
  // park starts again.
  engine->SetPaused(true);
  device.elapsed += std::chrono::seconds(60);
  StartAllDue();
  EXPECT_TRUE(Common::IsBoostRevenue);
  // Of the 119 seconds left, 60 went by while away and about 12 during StartAllDue, which leaves
  // about 47. The wait of 50 below outlasts them.
  EXPECT_NEAR(GameDataManager::timeRevenue, 119 - 60 - 12, 1);
  Wait(50);
  EXPECT_FALSE(Common::IsBoostRevenue);
  EXPECT_EQ(PlaceOf(kRevenue).y, -100);
  EXPECT_FALSE(Named(kRevenue).Find("TimeTxt")->IsActive());
  Wait(10);
  EXPECT_TRUE(IsOffered(kRevenue));
}

TEST_F(OlderBoosters, TheInvestorsComeBackAfterAnotherOfferAndPayWithoutQuestProgress) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"AdsInvestorOrigin { timeDelay = 10 }", "view ads to win <sprite=0>"},
      {"InvestorRewardOrigin { timeShowReward = 10 }", "view ads to win<sprite=0>"},
  };
  for (const auto& [investor, words] : cases) {
    SCOPED_TRACE(investor);
    StartAllDue(investor);
    Bus().Send(ConstString::OpenViewAdsPopup);
    // Another popup takes his button away although he is due; the finish brings him back without a
    // new wait.
    EXPECT_FALSE(IsOffered(kInvestor));
    Bus().Send(ConstString::FinishViewAds);
    OpenOffer(kInvestor);
    EXPECT_THAT(Shown("RewardTxt"), testing::AllOf(testing::StartsWith(std::string(words)), testing::EndsWith(" ?")));
    const double before = Money();
    Accept();
    EXPECT_GT(Money(), before);
    EXPECT_FALSE(IsOffered(kInvestor));
    Wait(10);
    EXPECT_TRUE(IsOffered(kInvestor));
    // Unlike the newer investor, these send no message for the quest.
    EXPECT_EQ(Bus().SentCount("VIEW_ADSVIEW_ADS_INVEST"), 0);
    EXPECT_THAT(errors.Lines(), testing::IsEmpty());
  }
}

TEST_F(OlderBoosters, TheOldestInvestorPaysGoldHalfAsOften) {
  save.values["CurrentAmountIsland"] = 2;
  StartWith("AdsInvestorOrigin {}");
  EXPECT_NEAR(GoldOffers(), 40, 12);
  StartWith("InvestorRewardOrigin {}");
  // One in ten of 200 offers is 20, against one in five, or 40, for the other investor.
  EXPECT_NEAR(GoldOffers(), 20, 8);
}

}  // namespace
}  // namespace cove
