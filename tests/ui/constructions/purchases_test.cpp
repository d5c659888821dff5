/*
 * Buys everything the construction popups sell and checks price, limit, display and the messages
 * that follow. The first two tests run through tables, one row per button, closing each popup
 * before the next opens. The others follow single purchases to quests, developments and booths, or
 * send the messages of cars, queues and ticket sales straight to the bus. Expected figures come
 * from the data in `state_test_data.h`, and stored levels start at 0 where the popup shows 1,
 * except for the restroom.
 */
#include "engine/widgets/image.h"
#include "state/economy_manager.h"
#include "state/messages.h"
#include "support/popup_test.h"
#include "ui/constructions/ticket_building_ui.h"
#include "ui/display/game_play_ui.h"

namespace cove {
namespace {

using enum ConstructionType;
using State = GameDataManager;
using testing::ElementsAre;
using PurchaseTest = PopupTest;

TEST_F(PurchaseTest, EachButtonWaitsForItsPriceAndThenTakesIt) {
  // `bought` reads the level, count or flag that the button raises, so that one loop can compare
  // it before and after the tap.
  struct Purchase {
    ConstructionType popup;
    std::string_view button;
    double price;
    int (*bought)();
  };
  // Some prices are not the first in their list because a new park already owns something: the
  // second booth costs 500, the second toilet 20, and the restroom at level 1 asks 10 * 2 = 20.
  const Purchase purchases[] = {
      {CAR_PARK, "UpgradeParkingSpaceBtn", 50, [] { return State::currentLevelParkSpacing.Get(); }},
      {CAR_PARK, "UpgradeSecurityCamera", 300, [] { return static_cast<int>(State::isUpgradeSecurityCamera); }},
      {CAR_PARK, "UpgradeSecurityGuard", 900, [] { return static_cast<int>(State::isUpgradeSecurityGuard); }},
      {ENTRANCE_TICKETS, "UpgradeBtn", 8, [] { return State::GetLevelEntranceTicket(0); }},
      {ENTRANCE_TICKETS, "BuildingBtn", 500, [] { return State::currentAmountEntranceTicket.Get(); }},
      {WHEEL, "UpgradeTicketPriceBtn", 10, [] { return State::GetLevelTicketPriceGame(WHEEL); }},
      {WHEEL, "IncreaseSeatingBtn", 100, [] { return State::GetLevelSeatConstruction(WHEEL); }},
      {WHEEL, "IncreaseQueueBtn", 20, [] { return State::GetLevelQueueConstruction(WHEEL); }},
      {RESTROOM, "UpgradeRestroomBtn", 20, [] { return State::currentLevelRestroom.Get(); }},
      {RESTROOM, "BuildToletBtn", 20, [] { return State::currentToilet.Get(); }},
  };
  StartWith(0);
  for (const auto& [popup, button, price, bought] : purchases) {
    SCOPED_TRACE(button);
    const int before = bought();
    // One hundredth short, which must leave the button grey and the tap without effect.
    State::totalMoney = price - 0.01;
    Open(popup);
    EXPECT_EQ(Named<Image>(button).GetColor(), Color::FromBytes(173, 179, 171));
    Tap(button);
    EXPECT_EQ(bought(), before);

    // The popup stays open while the money changes, so the button has to come alive without being
    // opened anew.
    State::totalMoney = price;
    Tap(button);
    EXPECT_EQ(bought(), before + 1);
    EXPECT_EQ(Money(), 0);
    Bus().Send(ConstString::CloseAllPopup);
    // Lets the popup finish closing before the next row opens one.
    Wait(0.4);
  }
}

TEST_F(PurchaseTest, EachEndsAtItsMaximumWhereNotEvenARequestIsCharged) {
  // `maximum` is the object that appears at the end of the ladder, and `figure` the text that must
  // then read `shows`.
  struct Ladder {
    ConstructionType popup;
    std::string_view button, request, maximum, figure, shows;
  };
  const Ladder ladders[] = {
      {CAR_PARK, "UpgradeParkingSpaceBtn", "CAR_PARK_UPGRADE_PARKING_SPACE", "MaxSpaceObj", "CarEntranceTxt", "15/min"},
      {ENTRANCE_TICKETS, "UpgradeBtn", "ENTRANCE_TICKETS_UPGRADE_TIME_TICKET", "MaxObj", "LevelBuildingTxt",
       "Level 10"},
      {ENTRANCE_TICKETS, "BuildingBtn", "ENTRANCE_TICKETS_UPGRADE_BUILD_NEW_TICKET", "MaxBuildPrice",
       "EntranceTicketsTxt", "3/3"},
      {WHEEL, "UpgradeTicketPriceBtn", "WHEEL_UPGRADE_TICKET_PRICE", "GameInParkInfoPopup/MaxLevelTxt",
       "GameInParkInfoPopup/CurrentLevelTxt", "Level: 20"},
      {WHEEL, "IncreaseSeatingBtn", "WHEEL_UPGRADE_SEATING", "MaxSeatTxt", "SeatTxt", "12"},
      {WHEEL, "IncreaseQueueBtn", "WHEEL_UPGRADE_QUEUE", "MaxQueueTxt", "AmountQueueIncreaseTxt", ""},
      {RESTROOM, "UpgradeRestroomBtn", "RESTROOM_UPGRADE_REDUCE_TIME", "UpgradeRestroomPriceTxt",
       "RestroomInfoPopup/CurrentLevelTxt", "LEVEL 4"},
      {RESTROOM, "BuildToletBtn", "RESTROOM_UPGRADE_SEATING", "BuildToletPriceTxt", "BuildToletPriceTxt", "MAX"},
  };
  StartWith(1e9);
  for (const Ladder& ladder : ladders) {
    SCOPED_TRACE(ladder.button);
    Open(ladder.popup);
    // More taps than any ladder has steps. The longest is the wheel's, 19 upgrades from level 1 to
    // 20, whose prices double from 10 and add up to 5,242,870, so the money cannot run out first.
    for (int taps = 0; taps < 25; ++taps) Tap(ladder.button);
    EXPECT_FALSE(IsUsable(ladder.button));
    EXPECT_TRUE(IsShown(ladder.maximum));
    EXPECT_EQ(TextOf(ladder.figure), ladder.shows);

    const double money = Money();
    // Goes round the disabled button: the receiver of the request must itself refuse to charge at
    // the maximum.
    Bus().Send(ladder.request);
    EXPECT_EQ(Money(), money);
    Bus().Send(ConstString::CloseAllPopup);
    Wait(0.4);
  }
}

// A new park's restroom has level 1, and of the five levels of the data four can be had: 1 to 4.
TEST_F(PurchaseTest, TheRestroomCountsItsLevelsAsTheOtherSheetsDo) {
  StartWith(1e9);
  Open(RESTROOM);
  EXPECT_EQ(TextOf("RestroomInfoPopup/CurrentLevelTxt"), "LEVEL 1");
  EXPECT_EQ(TextOf("RestroomInfoPopup/MaxLevelTxt"), "LEVEL 4");
  EXPECT_FLOAT_EQ(Named<Image>("RestroomInfoPopup/BgFillAmount").Fill(), 0.25F);
  Tap("UpgradeRestroomBtn");
  EXPECT_EQ(TextOf("RestroomInfoPopup/CurrentLevelTxt"), "LEVEL 2");
  // Only two of these five taps can buy anything, from level 2 to 4.
  for (int taps = 0; taps < 5; ++taps) Tap("UpgradeRestroomBtn");
  EXPECT_EQ(TextOf("RestroomInfoPopup/CurrentLevelTxt"), "LEVEL 4");
  EXPECT_FLOAT_EQ(Named<Image>("RestroomInfoPopup/BgFillAmount").Fill(), 1);
}

TEST_F(PurchaseTest, QuestsOnlyHearOfNewRecords) {
  // The record handed to the quests already stands at 2, so levels 1 and 2 are successes but no
  // news; only 3 is announced and stored.
  save.values["LevelQuestTicketPriceWHEEL"] = 2;
  StartWith(1e6);
  std::vector<int> successes;
  std::vector<int> levels;
  std::vector<int> booths;
  Record("WHEEL_UPGRADE_TICKET_PRICE_SUCCESS", successes);
  Record("WHEELLEVEL", levels);
  Record("ENTRANCE_TICKETSBUILD_NEW_TICKET", booths);

  Open(WHEEL);
  for (int taps = 0; taps < 3; ++taps) Tap("UpgradeTicketPriceBtn");
  PressBack();
  Open(ENTRANCE_TICKETS);
  Tap("BuildingBtn");
  EXPECT_THAT(successes, ElementsAre(1, 2, 3));
  EXPECT_THAT(levels, ElementsAre(3));
  EXPECT_THAT(booths, ElementsAre(1));
  EXPECT_EQ(State::GetLevelQuestTicketPriceGame(WHEEL), 3);
}

TEST_F(PurchaseTest, ADevelopmentRestartsTheBarAndUnlocksSeats) {
  // Stored 8 is level 9, four of the five steps from the development at 5 to the one at 10, hence
  // a bar at 0.8. The next tap reaches 10, and the bar starts again towards 20.
  save.values["LevelTicketPriceWHEEL"] = 8;
  // With one seat upgrade bought, the next is the one that the data ties to level 10.
  save.values["LevelSeatWHEEL"] = 1;
  StartWith(1e6);
  Open(WHEEL);
  const Image& bar = Named<Image>("GameInParkInfoPopup/BgFillAmount");
  EXPECT_FLOAT_EQ(bar.Fill(), 0.8F);
  EXPECT_EQ(TextOf("ContentLockUpgradeSeatingTxt"), "Lv10");
  EXPECT_FALSE(IsUsable("IncreaseSeatingBtn"));

  Tap("UpgradeTicketPriceBtn");
  EXPECT_TRUE(IsShown("SlideLvUp"));
  EXPECT_EQ(bar.Fill(), 0);
  EXPECT_EQ(TextOf("MaxLevelFillAmountTxt"), "Level 20");
  EXPECT_TRUE(IsUsable("IncreaseSeatingBtn"));
  EXPECT_FALSE(IsShown("IconSeating"));

  Tap("DetailBtn");
  std::vector<bool> reached;
  for (Object* row : Named("PopupDetail/developments").Children()) reached.push_back(row->Find("IconImg")->IsActive());
  // The last three rows stand for the developments at 5, 10 and 20, of which level 10 has reached
  // two.
  EXPECT_THAT(reached, ElementsAre(false, true, true, false));
  Tap("ClosePopupDetailBtn");

  // Gives the slide time to go, so that one seen after the next tap could only be new. Level 11 is
  // no development and must not show it.
  Wait(0.7);
  Tap("UpgradeTicketPriceBtn");
  EXPECT_FALSE(IsShown("SlideLvUp"));
}

TEST_F(PurchaseTest, ATicketEarnsOnceMoreOnlyWhileItsPopupIsOpen) {
  StartWith(0);
  Open(WHEEL);
  Bus().Send(MessageName::BuyTicket(WHEEL), TicketSale{.isVip = true});
  PressBack();
  Bus().Send(MessageName::BuyTicket(WHEEL), TicketSale{});
  // The income of a single sale: the one sent while the popup was open counts once, even for a
  // VIP, and the one sent after closing adds nothing.
  EXPECT_EQ(Money(), EconomyManager::CalculatorIncomeGameInPark(*State::GetGameInParkDataFromConstructionType(WHEEL)));
}

TEST_F(PurchaseTest, TheClosedPopupsCountCarsAndQueues) {
  save.values["VisitorCAR_PARK"] = 7;
  StartWith(0);
  std::vector<int> arrivals;
  Record("CAR_PARKVISITOR", arrivals);
  // The first car leaves an empty park, and the count must stay at 0: then 1, 2 and back to 1. Had
  // it gone to -1, the text would end at 0. Arrivals continue from the saved 7, and departures do
  // not count as visitors.
  for (const auto* message : {"CarOut", "CarIn", "CarIn", "CarOut"}) Bus().Send(message);
  EXPECT_THAT(arrivals, ElementsAre(8, 9));
  EXPECT_EQ(TextOf("OccupiedTxt"), "1");

  // The pairs 3 and 4, and 7 and 8, lie on either side of the two limits of a queue with
  // `maxQueue` 10.
  for (const auto& [guests, status] :
       {std::pair(3, "GoodStatus"), {4, "NormalStatus"}, {7, "NormalStatus"}, {8, "OverLoadStatus"}}) {
    Bus().Send(MessageName::UpdateQueueTicketEntrance(0), guests);
    EXPECT_EQ(GamePlayUI::Instance->lstTicketBuildingUI.at(0)->amountUserInQueue, guests);
    // Exactly one status may be on, so the others are checked for being off as well.
    for (const Object* shown : Named("TicketBuildingUI/status").Children()) {
      EXPECT_EQ(shown->IsActiveSelf(), shown->Name() == status) << guests;
    }
  }
}

TEST_F(PurchaseTest, ABoothTellsTheEntranceItsPaceAtTheStartAndAfterEachLevel) {
  StartWith(100);
  std::vector<float> durations;
  const auto keep = [&](const EntranceUpgrade& upgrade) { durations.push_back(upgrade.duration); };
  // Listening begins only after the start, so the booth's first message has to arrive within the
  // second that follows.
  Bus().Listen(ConstString::UpgradeEntrance, Owner::None(), keep, Takes::Now);
  Wait(1);
  Open(ENTRANCE_TICKETS);
  Tap("UpgradeBtn");
  // The first duration is sent without any purchase; the level bought afterwards must shorten it.
  EXPECT_THAT(durations, ElementsAre(5, testing::Lt(5)));
}

}  // namespace
}  // namespace cove
