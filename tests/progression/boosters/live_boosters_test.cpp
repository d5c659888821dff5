/*
 * Tests the boosters that offer a reward for an advert: ship, free check-in and investor, and the
 * controllers that grant it. A booster first sits out its wait; then the ship needs a message
 * about the attraction's queue and the check-in one about the booth's line, while the investor
 * comes unasked. QueueGrowsTo and SetBoothLine send those messages, so tests repeat them when an
 * offer should have become possible. IsOffered and OpenOffer themselves let 0.6 seconds pass,
 * which the waits between them take into account. An open offer holds up the other boosters until
 * it is accepted, declined or found to have no dialog.
 */
#include <tuple>

#include "presentation/camera_handler.h"
#include "progression/boosters/ads_controller.h"
#include "progression/boosters/booster_test.h"

namespace cove {
namespace {

// These pieces of Lua end in a comma so that they can be joined in one component list.
constexpr std::string_view kShipBooster =
    "AdsCallShip { adsType = 'CALL_SHIP', dialogType = 'CALL_SHIP', timeDelay = 10, rangeMoveBtn = 100 },";
constexpr std::string_view kCheckInBooster =
    "AdsFreeCheckin { adsType = 'FREE_CHECKIN', dialogType = 'FREE_CHECKIN', timeDelay = 10, rangeMoveBtn = 100,"
    " rangeMoveCountDown = 200 },";
constexpr std::string_view kInvestorBooster = "AdsInvestor { adsType = 'INVESTOR', timeDelay = 10 },";

class Boosters : public BoosterTest {
 protected:
  void StartAllDue() {
    StartWith(fmt::format("{}{}{}", kShipBooster, kCheckInBooster, kInvestorBooster));
    // Just past the shared wait of 10 seconds; ship and check-in still need their message.
    Wait(10.1);
  }
};

TEST_F(Boosters, AButtonComesAfterTheWaitAndLeavesAfterHalfOfIt) {
  StartWith(kShipBooster);
  Wait(9);
  QueueGrowsTo(1);
  // The check ends at about 9.6 seconds, so the message came too early and is not remembered: it
  // has to be sent again below.
  EXPECT_FALSE(IsOffered(kShip));
  Wait(1);
  QueueGrowsTo(1);
  Wait(0.3);
  EXPECT_FALSE(Named<Button>(kShip).IsInteractable()) << "while it slides";
  EXPECT_TRUE(IsOffered(kShip));
  EXPECT_EQ(PlaceOf(kShip), Vec2(-100, 0));

  // The ship came 0.9 seconds ago. This wait takes it past 5 seconds, half of timeDelay, and
  // IsOffered then covers its slide back.
  Wait(4.2);
  EXPECT_FALSE(IsOffered(kShip));
  EXPECT_EQ(PlaceOf(kShip), Vec2(0));
  Wait(8);
  QueueGrowsTo(1);
  EXPECT_FALSE(IsOffered(kShip)) << "the whole wait begins again";
}

TEST_F(Boosters, NothingIsOfferedBeforeTheTutorialEnds) {
  // Without the saved values the tutorial counts as not yet done.
  save.values.clear();
  StartAllDue();
  QueueGrowsTo(1);
  EXPECT_FALSE(IsOffered(kShip) || IsOffered(kInvestor));
  GameDataManager::isTutorialShowed = true;
  Frames();
  QueueGrowsTo(1);
  // No new wait is needed: the 10 seconds already ran during the tutorial.
  EXPECT_TRUE(IsOffered(kShip) && IsOffered(kInvestor));
}

TEST_F(Boosters, EachComesUpUnderItsOwnCondition) {
  // The first two rows differ only in the queue: one guest in its 4 places lets the ship come, two
  // do not. In the third the ship stays away in spite of the short queue, and in the fourth both
  // are offered.
  const std::tuple<int, int, int, bool, bool> cases[] = {
      // booths, their line, the attraction's queue: ship, free check-in
      {1, 5, 1, true, false},
      {1, 5, 2, false, false},
      {3, 6, 1, false, true},
      {4, 10, 1, true, true}};
  for (const auto& [booths, line, queue, ship, checkIn] : cases) {
    SCOPED_TRACE(fmt::format("{} booths, line {}, queue {}", booths, line, queue));
    StartAllDue();
    GameDataManager::currentAmountEntranceTicket = booths;
    SetBoothLine(line);
    QueueGrowsTo(queue);
    EXPECT_EQ(IsOffered(kShip), ship);
    EXPECT_EQ(IsOffered(kCheckIn), checkIn);
    // The next round starts its park with one booth again.
    GameDataManager::currentAmountEntranceTicket = 1;
  }
}

TEST_F(Boosters, AnOpenOfferPausesTheOthersWhichKeepTheRestOfTheirTime) {
  StartAllDue();
  QueueGrowsTo(1);
  // With the 0.6 seconds inside OpenOffer, the ship has used 3 of its 5 seconds when the
  // investor's panel opens. The 20 seconds after that must not count.
  Wait(2.4);
  OpenOffer(kInvestor);
  Wait(20);
  QueueGrowsTo(1);
  EXPECT_FALSE(IsOffered(kShip));

  Decline();
  Frames();
  QueueGrowsTo(1);
  EXPECT_TRUE(IsOffered(kShip));
  Wait(1);
  EXPECT_FALSE(IsOffered(kShip)) << "it had 2 of its 5 seconds left";
  EXPECT_EQ(Views(AdsType::INVESTOR), 0);
}

TEST_F(Boosters, AnOfferWithoutADialogRowLetsAllResume) {
  // The dialogs come from these data changes, so now an offer finds no row for its panel. It must
  // end by itself, or the others would stay paused for good.
  dataChanges.clear();
  StartAllDue();
  QueueGrowsTo(1);
  OpenOffer(kShip);
  EXPECT_EQ(OpenPanel(), "");
  EXPECT_TRUE(IsOffered(kInvestor));
  Wait(10);
  QueueGrowsTo(1);
  EXPECT_TRUE(IsOffered(kShip));
}

TEST_F(Boosters, TheShipBringsItsGuestsAndTheCameraTheFirstTwoTimes) {
  StartWith(kShipBooster);
  int guests = 0;
  Bus().Listen(ConstString::CallShip, Owner::None(), [&](int count) { guests += count; }, Takes::Now);
  for (const bool glides : {true, true, false}) {
    Wait(10.1);
    QueueGrowsTo(1);
    OpenOffer(kShip);
    Accept();
    EXPECT_EQ(CameraHandler::instance->isCameraFollowObject, glides);
    // Cleared by hand so that the next round sees only what its own ship does.
    CameraHandler::instance->isCameraFollowObject = false;
  }
  EXPECT_EQ(guests, 15);
  EXPECT_EQ(Views(AdsType::CALL_SHIP), 3);
  EXPECT_EQ(GameDataManager::amountUserViewAds.Get(), 3);
}

TEST_F(Boosters, FreeCheckInRunsItsTimeThroughOtherOffersAndThenWaitsAgain) {
  StartAllDue();
  SetBoothLine(10);
  OpenOffer(kCheckIn);
  Accept();
  EXPECT_EQ(Countdown("CountDownFreeCheckIn"), "00:29");
  OpenOffer(kInvestor);
  Decline();
  // The boost is now about 28 seconds old, the investor's offer included, and the check below adds
  // 0.6. A pause during that offer would make it end too late for the checks that follow.
  Wait(27.3);
  SetBoothLine(10);
  EXPECT_FALSE(IsOffered(kCheckIn));
  EXPECT_TRUE(Common::IsBoostFreeCheckIn.Get());

  Wait(1);
  EXPECT_FALSE(Common::IsBoostFreeCheckIn.Get());
  EXPECT_EQ(Countdown("CountDownFreeCheckIn"), "00:00");
  // The countdown stays in view at zero for a moment before it slides away.
  EXPECT_EQ(PlaceOf("CountDownFreeCheckIn").x, 200);
  Wait(11);
  EXPECT_EQ(PlaceOf("CountDownFreeCheckIn").x, 0);
  SetBoothLine(10);
  EXPECT_TRUE(IsOffered(kCheckIn));
}

TEST_F(Boosters, TheInvestorStaysUntilAnsweredAndPaysWhatHeShows) {
  StartAllDue();
  // Far longer than half of his wait: unlike the ship, he does not leave by himself.
  Wait(60);
  EXPECT_TRUE(Named("Glow").IsActive());
  OpenOffer(kInvestor);
  EXPECT_FALSE(Named("Glow").IsActive());
  const double before = Money();
  const std::string shown = Shown("RewardTxt");
  double whenFinished = 0;
  // The money is read when the advert finishes, so the sum shown is compared with that payment and
  // not with anything added afterwards.
  Bus().Listen(ConstString::FinishViewAds, Owner::None(), [&] { whenFinished = Money(); }, Takes::Now);
  Accept();
  EXPECT_GT(Money(), before);
  EXPECT_EQ(shown, "<sprite=0>" + EconomyManager::ConvertToFormatCurrency(whenFinished - before));
  EXPECT_EQ(Bus().SentCount("VIEW_ADSVIEW_ADS_INVEST"), 1);
  EXPECT_FALSE(IsOffered(kInvestor));

  Common::IsResetIsland = true;
  EXPECT_TRUE(IsOffered(kInvestor)) << "on a new island he does not wait";
}

TEST_F(Boosters, TheInvestorPaysGoldOneTimeInFiveFromTheSecondIsland) {
  StartWith("AdsInvestor { adsType = 'INVESTOR' }");
  EXPECT_EQ(GoldOffers(), 0);
  GameDataManager::currentAmountIsland = 2;
  // One in five of 200 offers is 40; chance may take it from 28 to 52.
  EXPECT_NEAR(GoldOffers(), 40, 12);
}

TEST_F(Boosters, AVideoIsNoticedAtTheNextPoll) {
  adverts.hasVideo = false;
  StartWith("");
  // The start has already looked and found no video. The next look falls between 1.8 and 2.1
  // seconds later.
  adverts.hasVideo = true;
  Wait(1.8);
  EXPECT_FALSE(AdsController::Instance->IsRewardReady());
  Wait(0.3);
  EXPECT_TRUE(AdsController::Instance->IsRewardReady());
}

TEST_F(Boosters, TheFurtherControllersGrantLaterAndOnce) {
  StartWith("DeferredAdsController {}, AdsSdkController {}, EmptyAdsController {}, AdsIncreaseRewardOffline {}");
  // Each grant adds its name, so the string shows both the order and any repetition.
  std::string grants;
  Named<AdsSdkController>("Boosters").OpenReward([&] { grants += "second;"; });
  Named<DeferredAdsController>("Boosters").OpenReward([&] { grants += "frame;"; }, {});
  EXPECT_EQ(grants, "");
  Wait(0.9);
  EXPECT_EQ(grants, "frame;");
  Wait(3);
  EXPECT_EQ(grants, "frame;second;");
  // Of the two controllers that grant, just one reports a finished advert.
  EXPECT_EQ(Finishes(), 1);
}

}  // namespace
}  // namespace cove
