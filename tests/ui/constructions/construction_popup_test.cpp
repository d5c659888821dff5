/*
 * Opens and closes the construction popups in awkward orders and checks what they leave behind:
 * position, camera, bus listeners and the stack of close buttons in `Common::LstBtnClose`. `Open`
 * is used where the popup should have settled, `OpenPopupOf` where a test acts while it still
 * moves. The later tests cover the camera's target and the marks shown after a skipped tutorial.
 */
#include "engine/draw/camera.h"
#include "engine/widgets/rect.h"
#include "presentation/camera_handler.h"
#include "state/messages.h"
#include "support/popup_test.h"
#include "ui/popup/popup_anim.h"

namespace cove {
namespace {

using enum ConstructionType;
using ConstructionPopupTest = PopupTest;

constexpr Vec2 kAboveThePopup{360, 900};

TEST_F(ConstructionPopupTest, ClosesOnceAtItsRestingPlaceAndGivesTheCameraBackHoweverItIsHurried) {
  StartWith(0);
  const Rect& group = Named<Rect>("ParkingInfoPopup/PopupGroup");
  const float rest = group.AnchoredPosition().y;
  Open(CAR_PARK);
  EXPECT_FLOAT_EQ(group.AnchoredPosition().y, rest + 200);
  PressBack();
  // Counted after one full opening and closing, so that the rounds below are compared with a popup
  // that has already been used.
  const std::size_t listeners = Bus().ListenerCount();

  // At 0.1 seconds the popup is still on its way in, at 0.5 it stands. Each round asks twice for
  // the closing, the second time while the first is under way, yet only one closing may be
  // announced.
  for (const double openFor : {0.1, 0.5}) {
    const int closings = Bus().SentCount(ConstString::ClosePopupConstruction);
    OpenPopupOf(CAR_PARK);
    Wait(openFor);
    Bus().Send(ConstString::CloseAllPopup);
    Wait(0.1);
    Named<Button>("ParkingInfoPopup/ClosePopup").Click();
    Wait(1);

    EXPECT_FALSE(IsShown("ParkingInfoPopup/PopupGroup"));
    EXPECT_FLOAT_EQ(group.AnchoredPosition().y, rest);
    EXPECT_EQ(Bus().SentCount(ConstString::ClosePopupConstruction), closings + 1);
    EXPECT_FALSE(CameraHandler::instance->isCameraFollowObject);
    EXPECT_FLOAT_EQ(Named<Camera>("Camera").orthographicSize, 31);
    EXPECT_TRUE(Common::LstBtnClose.empty());
    EXPECT_EQ(Bus().ListenerCount(), listeners);
  }
}

TEST_F(ConstructionPopupTest, StaysOpenWhenOpenedWhileItCloses) {
  StartWith(0);
  Open(CAR_PARK);
  Tap("ParkingInfoPopup/ClosePopup");
  Open(CAR_PARK);
  EXPECT_TRUE(IsShown("ParkingInfoPopup/PopupGroup"));
  PressBack();
  EXPECT_FALSE(IsShown("ParkingInfoPopup/PopupGroup"));
}

TEST_F(ConstructionPopupTest, OpenedAgainItListensOnceAndOnlyForTheAttractionShown) {
  StartWith(1000);
  // Both attractions share one popup, which is never closed in between.
  for (const ConstructionType type : {ROLLER_COASTER, WHEEL, WHEEL}) Open(type);
  Tap("IncreaseQueueBtn");
  Bus().Send(MessageName::BuyTicket(ROLLER_COASTER), TicketSale{});
  // One queue level costs 20. A listener left over from an earlier opening would buy a second for
  // 40 and leave 940, and the coaster's sale must add nothing.
  EXPECT_EQ(Money(), 980);
  EXPECT_EQ(GameDataManager::GetLevelQueueConstruction(WHEEL), 1);
  EXPECT_EQ(Common::LstBtnClose.size(), 1);
}

TEST_F(ConstructionPopupTest, ATapBesideItClosesItOnlyOnceItStandsStill) {
  StartWith(0);
  OpenPopupOf(ENTRANCE_TICKETS);
  // The first tap comes while the popup is still moving and is ignored; the same tap half a second
  // later closes it.
  for (const bool staysOpen : {true, false}) {
    Tap(kAboveThePopup);
    Wait(0.5);
    EXPECT_EQ(IsShown("EntranceTicketInfoPopup/PopupGroup"), staysOpen);
  }
}

TEST_F(ConstructionPopupTest, TheCameraTakesTheLastTargetThatTheLevelHasReached) {
  dataChanges += R"(wheel.lstCameraZoomData = each({ 0, 5, 10 }, function(level)
    return { position = { level, 1, 0 }, level = level, size = 20 }
  end))";
  StartWith(0);
  // Stored levels start at 0, so 4 means level 5 and reaches the second target, while 3 still gets
  // the first. Past the last target, 19 keeps the one for level 10.
  for (const auto& [level, x] : {std::pair(3, 0.0F), {4, 5.0F}, {9, 10.0F}, {19, 10.0F}}) {
    GameDataManager::SetLevelTicketPriceConstruction(WHEEL, level);
    EXPECT_EQ(PopupAnim::GetObjCameraFollow(WHEEL).position, Vec3(x - 11, 1, -5)) << level;
  }
}

TEST_F(ConstructionPopupTest, AfterASkippedTutorialItsMarkShowsUntilItIsFirstOpened) {
  save.values["IsSkipTut"] = 1;
  StartWith(0);
  EXPECT_TRUE(IsShown("NotificationTutorialCarParkSkipTut"));
  Open(CAR_PARK);
  EXPECT_FALSE(IsShown("NotificationTutorialCarParkSkipTut"));
  // The second start must remember that the car park was opened; the ticket mark proves that the
  // marks as such are still on.
  StartWith(0);
  EXPECT_FALSE(IsShown("NotificationTutorialCarParkSkipTut"));
  EXPECT_TRUE(IsShown("NotificationTutorialTicketSkipTut"));
}

}  // namespace
}  // namespace cove
